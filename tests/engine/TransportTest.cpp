// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

using TransportTest = PlayerScenario;

TEST_F(TransportTest, PlayWhileStoppedStartsAtTheVeryNextTick) {
  StartWithDisc({30, 30, 30});
  ASSERT_EQ(player.changer().Transport(), TransportState::Stopped);
  ASSERT_EQ(state.playCount, 3);
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(1));
  ASSERT_EQ(PlayCommands().size(), 1u);
  EXPECT_EQ(PlayCommands()[0].from, From(1, 0, 0));
  EXPECT_EQ(state.playIndex, 1);
}

TEST_F(TransportTest, AfterATrackEndsTheNextEntryStartsOnTheFourthTick) {
  StartWithDisc({2, 2, 2});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(TickUntil([&] {
    return player.changer().Transport() == TransportState::Stopped;
  }));  // the first tick to see the end
  host.Tick(2);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  host.Tick();
  EXPECT_TRUE(Plays(2));
}

TEST_F(TransportTest, RepeatStartsTheListAgainAtEntryZero) {
  StartWithDisc({2, 2});
  state.modes.SetRepeat(RepeatMode::Playing);
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }));
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }));
  EXPECT_TRUE(state.autoPlay);
  EXPECT_EQ(state.playIndex, 1);
}

TEST_F(TransportTest, WithoutRepeatTheEndOfAProgramReturnsItToLoaded) {
  StartWithDisc({2, 2, 2});
  LoadProgram({3, 1});
  host.Tick();
  EXPECT_EQ(state.playIndex, 0);
  EXPECT_EQ(state.currentTrack, 3u);
  host.AltKey('p');
  EXPECT_EQ(state.modes.Program(), ProgramMode::Playing);
  host.Tick();
  EXPECT_TRUE(Plays(3));
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }));
  ASSERT_TRUE(TickUntil([&] { return !state.autoPlay; }));
  EXPECT_EQ(state.modes.Program(), ProgramMode::Idle);
  EXPECT_EQ(state.playIndex, 0);
  EXPECT_EQ(state.playCount, 2);  // the program stays loaded
  EXPECT_EQ(state.playList[0].track, 3);
}

TEST_F(TransportTest, AtTheEndOfTheListTheLcdShowsItsFirstEntryAgain) {
  struct Case {
    const char* what;
    std::vector<int> program;  // none: the disc in order
    unsigned first;
  };
  const Case cases[] = {{"the disc", {}, 1}, {"a program", {3, 2}, 3}};
  for (const Case& c : cases) {
    StartWithDisc({2, 2, 3});
    if (!c.program.empty()) {
      LoadProgram(c.program);
      host.Tick();
    }
    host.AltKey('p');
    host.Tick();
    ASSERT_TRUE(TickUntil([&] { return !state.autoPlay; })) << c.what;
    host.Tick();
    EXPECT_EQ(player.changer().Transport(), TransportState::Stopped) << c.what;
    EXPECT_EQ(state.currentTrack, c.first) << c.what;
    EXPECT_EQ(state.trackTime.seconds, 0u) << c.what;
    EXPECT_EQ(state.playIndex, 0) << c.what;
    const Point track = player.layout.trackDigits, seconds = player.layout.secondDigits;
    EXPECT_EQ(At({track.x + 20, track.y}), 200 + c.first) << c.what;
    EXPECT_EQ(At({seconds.x + 20, seconds.y}), 200) << c.what;
    host.Destroy();
  }
}

TEST_F(TransportTest, AProgramEntryBeyondTheDiscIsSkippedSilently) {
  StartWithDisc({2, 2, 2});
  LoadProgram({1, 30, 2});
  host.Tick();
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(Plays(1));
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }, 200));
  EXPECT_TRUE(host.Messages().empty());
  for (const auto& play : PlayCommands()) EXPECT_NE(platform::mci::MCI_TMSF_TRACK(play.from), 30u);
}

TEST_F(TransportTest, PlayRightAfterAProgramWasChosenPlaysItsFirstEntry) {
  StartWithDisc({2, 2, 2});
  LoadProgram({3, 1});  // no tick has taken it up yet
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(3));
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }, 200));
}

TEST_F(TransportTest, AProgramThatListsATrackTwiceInARowPlaysItTwiceAndGoesOn) {
  StartWithDisc({2, 2, 2});
  LoadProgram({1, 1, 2});
  host.Tick();
  mcit::ClearTraffic();
  host.AltKey('p');
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }, 200));
  int startsOfTrackOne = 0;
  for (const auto& play : PlayCommands()) startsOfTrackOne += platform::mci::MCI_TMSF_TRACK(play.from) == 1;
  EXPECT_EQ(startsOfTrackOne, 2);
}

TEST_F(TransportTest, PauseThenPlayResumesWhereItPausedWithoutAdvancingAgain) {
  StartWithDisc({60, 60});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(TickUntil([&] { return state.trackTime.seconds >= 3; }));
  host.AltKey('p');
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);
  EXPECT_FALSE(state.autoPlay);
  host.Tick(10);
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);
  unsigned pausedAt = state.trackTime.seconds;
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(1));
  EXPECT_EQ(state.playIndex, 1);
  ASSERT_EQ(PlayCommands().size(), 1u);
  EXPECT_EQ(PlayCommands()[0].from, From(1, 0, pausedAt));
}

TEST_F(TransportTest, StopReturnsToTheFirstEntry) {
  StartWithDisc({30, 30, 30});
  host.AltKey('p');
  host.Tick();
  host.AltKey('>');
  host.Tick();
  ASSERT_TRUE(Plays(2));
  host.AltKey('s');
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_FALSE(state.autoPlay);
  EXPECT_EQ(state.playIndex, 0);
  EXPECT_EQ(state.currentTrack, 1u);
  EXPECT_EQ(state.trackTime.minutes * 60 + state.trackTime.seconds, 0u);
}

TEST_F(TransportTest, DoorOpenedWhilePlayingWaitsOnTheNoCdFaceAndANewDiscComesBackStopped) {
  StartWithDisc({60, 60, 60});
  state.modes.SetRepeat(RepeatMode::Playing);  // repeat was chosen and is playing
  host.AltKey('p');
  host.Tick(5);
  ASSERT_TRUE(Plays(1));
  state.modes.SetShuffle(ShuffleMode::Playing);

  mcit::SetDoorOpen('D', true);
  host.Tick();
  EXPECT_TRUE(player.engine.lcdCovered);
  EXPECT_EQ(At(player.layout.lcd), 380);
  EXPECT_EQ(window->Caption(), "TARVIK [D1 Not Ready...]");
  EXPECT_EQ(At(player.layout.shuffleButton), 158);
  host.Tick(3);
  EXPECT_EQ(At(player.layout.lcd), 380);

  mcit::SetDisc('D', mcit::TocFromLengths({40, 40}));
  mcit::SetDoorOpen('D', false);
  host.Tick();
  EXPECT_FALSE(player.engine.lcdCovered);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(state.playIndex, 0);
  EXPECT_EQ(state.playCount, 2);
  EXPECT_EQ(state.currentTrack, 1u);
  // Repeat survives the disc change, and its lamp says so.
  EXPECT_EQ(state.modes.Repeat(), RepeatMode::Idle);
  EXPECT_EQ(At(player.layout.repeatButton), 161);
  host.Tick();
  EXPECT_EQ(window->Caption(), "TARVIK [D1 T01 00:00]");
}

TEST_F(TransportTest, IntroPlayPlaysTheFirstTenSecondsOfEachTrack) {
  state.modeLetter = {'i', '\0'};
  StartWithDisc({60, 60});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(Plays(1));
  // Ten seconds at five ticks a second, then the usual settling ticks.
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }, 60));
  EXPECT_EQ(state.trackTime.minutes * 60 + state.trackTime.seconds, 0u);
}

TEST_F(TransportTest, NoDeviceAtAllSaysSoAndEnds) {
  Start({});
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "There is no disc or no MCI driver...");
  EXPECT_TRUE(window->Ended());
}

TEST_F(TransportTest, EmptySlotsShowTheNoDiscNoticeUntilADiscArrives) {
  Start({{'D', std::nullopt}});
  EXPECT_EQ(At(player.layout.lcd), 378);
  EXPECT_TRUE(player.engine.lcdCovered);
  mcit::SetDisc('D', mcit::TocFromLengths({30}));
  host.Tick(2);  // every second tick takes the inventory again
  EXPECT_FALSE(player.engine.lcdCovered);
  EXPECT_EQ(state.playCount, 1);
  // The window is framed and repainted; the next tick puts the numbers on the face.
  host.Tick();
  EXPECT_EQ(At(player.layout.discDigit), 201);
}

TEST_F(TransportTest, TheCaptionFollowsThePlayingTrack) {
  StartWithDisc({60});
  host.AltKey('p');
  host.AdvanceMs(5600);  // the caption shows the position of the tick before
  EXPECT_EQ(window->Caption(), "TARVIK [D1 T01 00:05]");
}

}  // namespace
}  // namespace tarvik::testing
