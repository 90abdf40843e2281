// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

using TrackEntryTest = PlayerScenario;

std::vector<double> Tracks(int n) { return std::vector<double>(static_cast<size_t>(n), 30.0); }

TEST_F(TrackEntryTest, DigitsOneTwoAndPlayPlayTrackTwelve) {
  StartWithDisc(Tracks(15));
  EXPECT_EQ(player.EnterDigit(0), 0);
  EXPECT_EQ(player.EnterDigit(1), 0);
  EXPECT_EQ(player.engine.enteredTrack, 12);
  EXPECT_EQ(At(player.layout.trackDigits), 201);
  EXPECT_EQ(window->BitmapAt(player.layout.trackDigits.x + 20, player.layout.trackDigits.y), 202);
  host.AltKey('p');
  EXPECT_EQ(player.engine.trackEntryState, TrackEntryState::None);
  host.Tick();
  EXPECT_TRUE(Plays(12));
  EXPECT_EQ(host.Beeps(), 0);
}

TEST_F(TrackEntryTest, ANumberAboveTheTrackCountBeepsAndNothingPlays) {
  StartWithDisc(Tracks(5));
  player.EnterDigit(0);
  player.EnterDigit(1);
  mcit::ClearTraffic();
  host.AltKey('p');
  EXPECT_EQ(host.Beeps(), 1);
  host.Tick(5);
  EXPECT_TRUE(PlayCommands().empty());
  EXPECT_FALSE(state.autoPlay);
}

// A disc numbered from track 2: its tracks are 2, 3 and 4.
struct TypedOnDiscFromTwo {
  const char* name;
  std::vector<int> buttons;  // track-button indexes: 0 is the button 1, 9 the button 0
  unsigned track;
  bool onDisc;
};

class TypedOnDiscFromTwoTest : public PlayerScenario,
                               public ::testing::WithParamInterface<TypedOnDiscFromTwo> {};

TEST_P(TypedOnDiscFromTwoTest, PlaysEveryTrackTheDiscHasAndBeepsForTheOthers) {
  const TypedOnDiscFromTwo& typed = GetParam();
  Start({{'D', mcit::TocFromLengths({30, 30, 30}, 2)}});
  for (int button : typed.buttons) player.EnterDigit(button);
  host.AltKey('p');
  EXPECT_EQ(host.Beeps(), typed.onDisc ? 0 : 1);
  host.Tick();
  EXPECT_EQ(Plays(typed.track), typed.onDisc);
}

INSTANTIATE_TEST_SUITE_P(TrackEntryTest, TypedOnDiscFromTwoTest,
                         ::testing::Values(TypedOnDiscFromTwo{"FirstTrack", {1}, 2, true},
                                           TypedOnDiscFromTwo{"LastTrack", {3}, 4, true},
                                           TypedOnDiscFromTwo{"LastTrackInTwoDigits", {9, 3}, 4, true},
                                           TypedOnDiscFromTwo{"AfterTheLast", {4}, 5, false},
                                           TypedOnDiscFromTwo{"BeforeTheFirst", {0}, 1, false},
                                           TypedOnDiscFromTwo{"Zero", {9}, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackEntryTest, RepeatStaysOnAfterATypedNumber) {
  StartWithDisc({2, 2, 2});
  host.Click({13, 48});  // REPEAT
  ASSERT_EQ(At(player.layout.repeatButton), 161);
  player.EnterDigit(1);
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(Plays(2));
  ASSERT_TRUE(TickUntil([&] { return Plays(3); }));
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }));
  EXPECT_EQ(At(player.layout.repeatButton), 161);
}

// A number the disc does not have is no place on it: leaving the entry says nothing of the disc.
TEST_F(TrackEntryTest, LeavingANumberTheDiscLacksShowsNoDiscError) {
  StartWithDisc(Tracks(3));
  player.EnterDigit(8);
  host.AltKey('s');
  player.EnterDigit(8);
  host.AltKey('p');
  host.Tick(2);
  player.EnterDigit(2);
  EXPECT_TRUE(host.Messages().empty());
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(3));
}

TEST_F(TrackEntryTest, AThirdDigitBeginsANewNumber) {
  StartWithDisc(Tracks(5));
  player.EnterDigit(0);
  player.EnterDigit(1);
  player.EnterDigit(2);
  EXPECT_EQ(player.engine.enteredTrack, 3);
  EXPECT_EQ(player.engine.trackEntryState, TrackEntryState::OneDigit);
}

TEST_F(TrackEntryTest, TheFirstDigitStopsTheDiscAndEndsTheListModesButNotRepeat) {
  StartWithDisc(Tracks(5));
  host.AltKey('p');
  host.Tick();
  state.modes.SetShuffle(ShuffleMode::Playing);
  state.modes.SetRepeat(RepeatMode::Playing);
  player.EnterDigit(9);  // the button labelled 0
  EXPECT_EQ(player.engine.enteredTrack, 0);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Off);
  EXPECT_EQ(At(player.layout.shuffleButton), 158);
  EXPECT_EQ(At(player.layout.repeatButton), 161);
  EXPECT_NE(state.modes.Repeat(), RepeatMode::Off);
  EXPECT_TRUE(player.buttons.playEnabled);
  EXPECT_FALSE(player.buttons.nextEnabled);
}

TEST_F(TrackEntryTest, ThePlayButtonBlinksWhileANumberIsTyped) {
  StartWithDisc(Tracks(5));
  player.EnterDigit(2);
  host.Tick();
  uint16_t first = At(player.layout.playButton);
  host.Tick();
  uint16_t second = At(player.layout.playButton);
  EXPECT_NE(first, second);
  EXPECT_TRUE((first == bitmap::kPlayUp && second == bitmap::kPlayBlink) ||
              (first == bitmap::kPlayBlink && second == bitmap::kPlayUp));
  host.AltKey('p');
  host.Tick();
  EXPECT_EQ(At(player.layout.playButton), bitmap::kPlayUp);
  EXPECT_EQ(state.playBlink, 0);
}

TEST_F(TrackEntryTest, PlayNamingSlotThreePlaysItFromItsFirstTrack) {
  state.startupDiscRequest = kStartupRequestFlag | 3u;
  Start({{'D', mcit::TocFromLengths({30, 30})},
         {'E', mcit::TocFromLengths({30, 30})},
         {'F', mcit::TocFromLengths({30, 30})},
         {'G', mcit::TocFromLengths({30, 30, 30}, 2)}});
  host.Tick();
  EXPECT_EQ(player.changer().CurrentDisc(), 3);
  EXPECT_TRUE(Plays(2));
  EXPECT_EQ(state.startupDiscRequest, 0u);
  host.Tick(3);
  EXPECT_EQ(player.changer().CurrentDisc(), 3);
}

// Nothing to play out of sight: the panel comes up, as at a start without "/play".
TEST_F(TrackEntryTest, PlayNamingAnEmptyDriveShowsThePanel) {
  const std::vector<std::vector<mcit::DriveSpec>> changers = {
      {{'D', mcit::TocFromLengths({30, 30})}, {'E', std::nullopt}},
      {{'D', std::nullopt}, {'E', std::nullopt}},
  };
  for (const auto& drives : changers) {
    state.startupDiscRequest = kStartupRequestFlag | 1u;
    Start(drives);
    ASSERT_FALSE(window->IsMinimized()) << "with a disc in D: " << drives[0].disc.has_value();
    EXPECT_EQ(player.shell.iconState, IconState::Framed);
    EXPECT_EQ(state.startupDiscRequest, 0u);
    mcit::ClearTraffic();
    host.Tick(3);
    EXPECT_TRUE(PlayCommands().empty());
    EXPECT_EQ(window->ClientWidth(), 325);
    host.Destroy();
  }
}

}  // namespace
}  // namespace tarvik::testing
