// SPDX-License-Identifier: GPL-3.0-or-later
// A drive that keeps failing: its failure is told once for each change of its state, and the
// panel goes on working around it.

#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"
#include "panel/PanelPoints.h"

namespace tarvik::testing {
namespace {

namespace mci = platform::mci;

constexpr int kManyTicks = 40;  // twenty looks of the inventory at the drive

class DriveFailureTest : public PlayerScenario, public ::testing::WithParamInterface<mci::MCIERROR> {};

TEST_P(DriveFailureTest, IsToldOnceThenTheLcdSaysNoCdAndPowerWorks) {
  const mci::MCIERROR error = GetParam();
  mcit::DefineDrives({{'D', mcit::TocFromLengths({60, 60})}});
  mcit::FailCommand(0, mci::MCI_STATUS, error);  // the drive answers no question about its disc
  window = &host.Open(player);
  host.Tick(kManyTicks);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, mci::mciGetErrorString(error));
  EXPECT_EQ(At(player.layout.lcd), bitmap::kNoCdFace);
  host.Click(kPower);
  EXPECT_TRUE(window->Ended());
}

TEST_P(DriveFailureTest, IsToldAgainAfterTheDriveWorkedInBetween) {
  const mci::MCIERROR error = GetParam();
  mcit::DefineDrives({{'D', mcit::TocFromLengths({60, 60})}});
  mcit::FailCommand(0, mci::MCI_STATUS, error);
  window = &host.Open(player);
  host.Tick(kManyTicks);
  ASSERT_EQ(host.Messages().size(), 1u);

  mcit::ClearFailures();  // the image is back where it was
  ASSERT_TRUE(TickUntil([&] {
    return player.changer().DiscsPresent() == 1 && player.changer().Transport() == TransportState::Stopped;
  }));
  EXPECT_EQ(host.Messages().size(), 1u);

  mcit::FailCommand(0, mci::MCI_STATUS, error);  // and gone again
  host.Tick(kManyTicks);
  EXPECT_EQ(host.Messages().size(), 2u);
}

// A disc of data tracks only (a CD-ROM, a video CD, a game disc) holds no music: that is told
// once, and the drive counts as holding no audio disc, as a CD player shows it.
mcit::Toc DataOnlyDisc() {
  mcit::Toc toc = mcit::TocFromLengths({60, 60});
  toc.dataTracks = {true, true};
  return toc;
}

constexpr const char* kNoMusic =
    "The disc in the drive holds no music: all its tracks are data (a CD-ROM, a video CD or a game disc).";

class DataDiscTest : public PlayerScenario {};

TEST_F(DataDiscTest, AloneIsToldOnceAndTheLcdSaysNoCd) {
  mcit::DefineDrives({{'D', DataOnlyDisc()}});
  window = &host.Open(player);
  host.Tick(kManyTicks);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, kNoMusic);
  EXPECT_EQ(player.changer().DiscsPresent(), 0);
  EXPECT_EQ(At(player.layout.lcd), bitmap::kNoCdFace);
}

TEST_F(DataDiscTest, BesideAMusicDiscIsToldOnceAndTheMusicPlays) {
  mcit::DefineDrives({{'D', DataOnlyDisc()}, {'E', mcit::TocFromLengths({3, 3})}});
  window = &host.Open(player);
  host.Tick(kManyTicks);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, kNoMusic);
  EXPECT_EQ(player.changer().DiscsPresent(), 1);
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  host.Click(kPlay);
  EXPECT_TRUE(TickUntil([&] { return player.changer().Transport() == TransportState::Playing; }, 10));
}

INSTANTIATE_TEST_SUITE_P(Errors, DriveFailureTest,
                         ::testing::Values(mci::MCIERR_BAD_MEDIUM, mci::MCIERR_HARDWARE));

}  // namespace
}  // namespace tarvik::testing
