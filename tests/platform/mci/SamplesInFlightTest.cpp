// SPDX-License-Identifier: GPL-3.0-or-later
// What a card has taken and not played: counted down sample by sample as each buffer is
// heard, with the silence after the music of a buffer not counted.

#include <gtest/gtest.h>

#include "platform/mci/SamplesInFlight.h"

namespace tarvik::testing {
namespace {

using platform::mci::SamplesInFlight;

TEST(SamplesInFlightTest, CountsDownAsEachBufferIsHeard) {
  SamplesInFlight inFlight;
  inFlight.Handed(10.0, 8820);  // a fifth of a second, heard from 10 s on
  inFlight.Handed(10.2, 4410);  // the last music, then silence
  struct Case {
    double now;
    size_t unheard;
  };
  for (const Case& c : {Case{9.5, 13230}, Case{10.0, 13230}, Case{10.1, 8820}, Case{10.2, 4410},
                        Case{10.25, 2205}, Case{10.3, 0}, Case{11.0, 0}})
    EXPECT_EQ(inFlight.Unheard(c.now), c.unheard) << "at " << c.now << " s";
  inFlight.Clear();
  EXPECT_EQ(inFlight.Unheard(9.0), 0u);
}

// The stream stopped after playing its first samples: the music beyond them is not played,
// the silence a buffer ends with counting for nothing.
TEST(SamplesInFlightTest, CountsTheMusicBeyondWhereTheStreamStopped) {
  SamplesInFlight inFlight;
  inFlight.Handed(10.0, 4000, 1000);  // music to 5000, then silence to 6512
  inFlight.Handed(10.2, 5512, 6512);  // music up to 12024
  struct Case {
    uint64_t played;
    size_t unplayed;
  };
  for (const Case& c : {Case{0, 9512}, Case{1000, 9512}, Case{4000, 6512}, Case{6000, 5512}, Case{6512, 5512},
                        Case{9000, 3024}, Case{12024, 0}, Case{20000, 0}})
    EXPECT_EQ(inFlight.UnplayedAfter(c.played), c.unplayed) << "after " << c.played;
}

}  // namespace
}  // namespace tarvik::testing
