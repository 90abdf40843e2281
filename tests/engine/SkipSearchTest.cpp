// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

class SkipSearchTest : public PlayerScenario {
 protected:
  void PlayTrack(int track) {
    player.EnterDigit(track - 1);
    host.AltKey('p');
    host.Tick();
    ASSERT_TRUE(Plays(static_cast<unsigned>(track)));
  }
  unsigned Position() const { return state.trackTime.minutes * 60 + state.trackTime.seconds; }
};

TEST_F(SkipSearchTest, TrackDownRestartsTheEntryAndAgainAtItsStartGoesBack) {
  StartWithDisc({60, 60, 60, 60, 60});
  PlayTrack(3);
  ASSERT_TRUE(TickUntil([&] { return Position() >= 5; }));
  host.AltKey('<');
  host.Tick();
  EXPECT_TRUE(Plays(3));
  EXPECT_EQ(Position(), 0u);
  host.AltKey('<');
  host.Tick();
  EXPECT_TRUE(Plays(2));
}

TEST_F(SkipSearchTest, TrackDownWhileStoppedGoesToThePreviousEntryAndWrapsFromTheFirst) {
  StartWithDisc({60, 60, 60});
  host.AltKey('<');
  host.Tick();
  EXPECT_EQ(state.currentTrack, 3u);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(SkipSearchTest, TrackUpOnTheLastEntryWrapsToTheFirst) {
  StartWithDisc({60, 60, 60});
  PlayTrack(3);
  host.AltKey('>');
  host.Tick();
  EXPECT_TRUE(Plays(1));
}

TEST_F(SkipSearchTest, TrackUpWhilePausedShowsTheNextEntryAndPlayStartsItFromItsStart) {
  StartWithDisc({60, 60, 60});
  host.AltKey('p');
  host.Tick(20);
  host.AltKey('p');
  ASSERT_EQ(player.changer().Transport(), TransportState::Paused);
  host.AltKey('>');
  host.Tick();
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);
  EXPECT_EQ(state.currentTrack, 2u);
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(2));
  ASSERT_EQ(PlayCommands().size(), 1u);
  EXPECT_EQ(PlayCommands()[0].from, From(2, 0, 0));
}

TEST_F(SkipSearchTest, FastForwardPastTheEndMovesToTheNextEntry) {
  StartWithDisc({240, 180});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(TickUntil([&] { return Position() >= 235; }));
  player.buttons.ffHeld = true;
  host.Tick();
  player.buttons.ffHeld = false;
  EXPECT_TRUE(Plays(2));
}

TEST_F(SkipSearchTest, RewindThroughTheStartContinuesBeforeTheEndOfThePreviousEntry) {
  StartWithDisc({180, 180});
  PlayTrack(2);
  ASSERT_TRUE(TickUntil([&] { return Position() >= 4; }));
  mcit::ClearTraffic();
  player.buttons.rewHeld = true;
  host.Tick();
  player.buttons.rewHeld = false;
  EXPECT_TRUE(Plays(1));
  EXPECT_EQ(state.trackTime.minutes, 2u);
  EXPECT_EQ(state.trackTime.seconds, 50u);
  ASSERT_FALSE(PlayCommands().empty());
  EXPECT_EQ(PlayCommands().back().from, From(1, 2, 50));
}

TEST_F(SkipSearchTest, ASearchWhileStoppedMovesTheShownPositionAndPlayStartsThere) {
  StartWithDisc({120});
  mcit::ClearTraffic();
  player.buttons.ffHeld = true;
  host.Tick(3);
  player.buttons.ffHeld = false;
  EXPECT_EQ(Position(), 30u);
  EXPECT_TRUE(PlayCommands().empty());
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(1));
  ASSERT_EQ(PlayCommands().size(), 1u);
  EXPECT_EQ(PlayCommands()[0].from, From(1, 0, 30));
}

TEST_F(SkipSearchTest, TheDiscTimeBorrowsAMinute) {
  StartWithDisc({120});
  state.trackTime = {1, 0, 0};
  state.discTime = {12, 5, 0};
  player.SearchBackStep();
  EXPECT_EQ(state.discTime.minutes, 11u);
  EXPECT_EQ(state.discTime.seconds, 55u);
  EXPECT_EQ(Position(), 50u);
}

TEST_F(SkipSearchTest, TracksShorterThanTheStepNeverHangTheSearch) {
  StartWithDisc({3, 3, 3, 3});
  host.AltKey('p');
  host.Tick();
  player.buttons.ffHeld = true;
  host.Tick(6);
  player.buttons.ffHeld = false;
  EXPECT_GE(state.currentTrack, 1u);
  EXPECT_LE(state.currentTrack, 4u);

  player.buttons.rewHeld = true;
  host.Tick(3);
  player.buttons.rewHeld = false;
  EXPECT_LE(Position(), 3u);
  host.Tick();
  EXPECT_FALSE(player.changer().Busy());
}

}  // namespace
}  // namespace tarvik::testing
