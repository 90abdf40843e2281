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

}  // namespace
}  // namespace tarvik::testing
