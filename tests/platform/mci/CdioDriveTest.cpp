// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the real-drive path that can run without a drive: the table of contents
// from libcdio's sector numbers, and how a damaged disc is read.

#include <gtest/gtest.h>

#include "platform/mci/CdioDrive.h"

namespace platform::mci {
namespace {

TEST(CdioDriveTest, SectorZeroIsTheDiscAddressTwoSeconds) {
  DiscToc toc = TocFromSectors(1, {0, 15000, 30150}, 45000);
  EXPECT_EQ(toc.trackStarts, (std::vector<uint32_t>{150, 15150, 30300}));
  EXPECT_EQ(toc.leadOut, 45150u);
  EXPECT_EQ(FramesToMsf(toc.TrackStart(2)), MCI_MAKE_MSF(3, 22, 0));
  EXPECT_EQ(toc.DiscLength(), 45000u);
}

TEST(CdioDriveTest, AFewBadSectorsInARowSkipASecondAndThenReadingGoesOn) {
  ScratchGuard guard;
  guard.Record(100, false);
  guard.Record(101, false);
  guard.Record(102, true);  // a good sector starts the count afresh
  guard.Record(103, false);
  guard.Record(104, false);
  EXPECT_TRUE(guard.ShouldRead(105));
  guard.Record(105, false);
  EXPECT_FALSE(guard.ShouldRead(106));
  EXPECT_FALSE(guard.ShouldRead(105 + ScratchGuard::kSkipFrames));
  EXPECT_TRUE(guard.ShouldRead(106 + ScratchGuard::kSkipFrames));
  guard.Record(106 + ScratchGuard::kSkipFrames, false);
  EXPECT_TRUE(guard.ShouldRead(107 + ScratchGuard::kSkipFrames));
}

}  // namespace
}  // namespace platform::mci
