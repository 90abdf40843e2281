// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the real-drive path that can run without a drive: the table of contents
// from libcdio's sector numbers, an empty drive told from a disc, and how a damaged disc is
// read.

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

// libcdio answers 0xFF (its invalid track) for the first track and the count of an empty drive.
struct TrackAnswers {
  uint8_t first;
  uint8_t count;
  bool empty;
};

class EmptyDriveTest : public ::testing::TestWithParam<TrackAnswers> {};

TEST_P(EmptyDriveTest, IsAnEmptyDriveWithNoErrorOrADiscToRead) {
  std::optional<DiscReading> reading = EmptyDriveReading(GetParam().first, GetParam().count);
  ASSERT_EQ(reading.has_value(), GetParam().empty);
  if (!reading) return;
  EXPECT_FALSE(reading->present);
  EXPECT_FALSE(reading->trayOpen);
  EXPECT_EQ(reading->error, 0u);  // nothing to tell the user: not a broken disc
  EXPECT_EQ(reading->problem, "");
}

INSTANTIATE_TEST_SUITE_P(Answers, EmptyDriveTest,
                         ::testing::Values(TrackAnswers{0xFF, 0xFF, true}, TrackAnswers{0xFF, 12, true},
                                           TrackAnswers{1, 0xFF, true}, TrackAnswers{1, 0, true},
                                           TrackAnswers{1, 12, false}, TrackAnswers{3, 1, false},
                                           TrackAnswers{1, 99, false}));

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
