// SPDX-License-Identifier: GPL-3.0-or-later
// What the soak found the player doing wrong, kept as tests once mended.

#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"
#include "platform/mci/Mci.h"

namespace {

using namespace tarvik;
using tarvik::testing::PlayerScenario;
namespace mci = platform::mci;
namespace mcit = platform::mci::testing;

class SoakFindingsTest : public PlayerScenario {};

// A device left in MSF (setting TMSF back failed) answers the disc's start as 00:02:00;
// read as TMSF that is track 0, and the play list filled with track 0.
TEST_F(SoakFindingsTest, AStartNotGivenInTmsfIsAFailedReadingNotTrackZero) {
  StartWithDisc({30, 40, 50});
  mci::MCI_SET_PARMS set;
  set.dwTimeFormat = mci::MCI_FORMAT_MSF;
  ASSERT_EQ(mci::mciSendCommand(static_cast<mci::MCIDEVICEID>(player.changer().SlotDevice(0)), mci::MCI_SET,
                                mci::MCI_SET_TIME_FORMAT, &set),
            0u);
  EXPECT_EQ(player.changer().ReadStartPosition(0), -1);
  EXPECT_EQ(player.BuildDiscOrder(), 0);
}

// The next entry of a list must lie inside the list that replaces it.
TEST_F(SoakFindingsTest, ANewShorterListStartsAtItsTop) {
  Start(
      {{'D', mcit::TocFromLengths(std::vector<double>(12, 30))}, {'E', mcit::TocFromLengths({30, 40, 50})}});
  state.playIndex = 9;
  player.ChangeDisc(1);
  ASSERT_EQ(state.playCount, 3);
  EXPECT_EQ(state.playIndex, 0);

  // PLAY on a disc whose tracks cannot be counted now: an empty list, and play from its top.
  state.playIndex = 2;
  mcit::FailCommand(1, mci::MCI_STATUS, mci::MCIERR_HARDWARE);
  player.PlayPause();
  EXPECT_EQ(state.playCount, 0);
  EXPECT_EQ(state.playIndex, 0);
}

}  // namespace
