// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

using SelectEntryTest = PlayerScenario;

// Tracks 1 and 2 put track 3 at 12:40 on the disc; it is 3:30 long.
const std::vector<double> kDisc = {378, 380, 210, 60};

TEST_F(SelectEntryTest, TheTotalTimePreviewShowsWhereTheTrackEnds) {
  StartWithDisc(kDisc);
  player.buttons.totalTimeMode = true;
  player.SelectEntry(2, 0);
  const PanelLayout& layout = player.layout;
  EXPECT_EQ(At(layout.minuteDigits), 201);
  EXPECT_EQ(window->BitmapAt(layout.minuteDigits.x + 20, layout.minuteDigits.y), 206);
  EXPECT_EQ(At(layout.secondDigits), 201);
  EXPECT_EQ(window->BitmapAt(layout.secondDigits.x + 20, layout.secondDigits.y), 200);
  // The entry is current, at the start of its track.
  EXPECT_EQ(state.currentTrack, 3u);
  EXPECT_EQ(state.trackTime.minutes * 60 + state.trackTime.seconds, 0u);
  EXPECT_EQ(state.discTime.minutes, 12u);
  EXPECT_EQ(state.discTime.seconds, 40u);
  EXPECT_EQ(player.engine.startDelay, 0);
}

TEST_F(SelectEntryTest, TheSingleTimePreviewShowsTheLength) {
  StartWithDisc(kDisc);
  player.SelectEntry(2, 0);
  EXPECT_EQ(At(player.layout.minuteDigits), 200);
  EXPECT_EQ(window->BitmapAt(player.layout.minuteDigits.x + 20, player.layout.minuteDigits.y), 203);
}

TEST_F(SelectEntryTest, AQuietSelectionDrawsNothing) {
  StartWithDisc(kDisc);
  window->ClearDraws();
  player.SelectEntry(1, 1);
  EXPECT_TRUE(window->Draws().empty());
  EXPECT_EQ(state.currentTrack, 2u);
}

TEST_F(SelectEntryTest, APositionFoundBySearchingStays) {
  StartWithDisc(kDisc);
  state.trackTime = {1, 20, 0};
  player.SelectEntry(0, 0);
  EXPECT_EQ(state.trackTime.minutes, 1u);
  EXPECT_EQ(state.trackTime.seconds, 20u);
}

TEST_F(SelectEntryTest, AnEntryOnAnotherSlotSwitchesDiscs) {
  Start({{'D', mcit::TocFromLengths({30})}, {'E', mcit::TocFromLengths({30, 30})}});
  state.playList[0].disc = 1, state.playList[0].track = 2;
  state.playCount = 1;
  player.SelectEntry(0, 0);
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  EXPECT_EQ(state.currentTrack, 2u);
}

}  // namespace
}  // namespace tarvik::testing
