// SPDX-License-Identifier: GPL-3.0-or-later
// Every key against a click on its button: the same player, the same disc, once driven by the
// key as the toolkit sends it and once by the mouse; the pictures drawn, the commands sent to
// the drives, the caption, the beeps, the dialogs and the state must come out the same.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "app/PlayerWindow.h"
#include "panel/PanelPoints.h"
#include "platform/auxaudio/AuxAudio.h"
#include "platform/mci/MciTesting.h"
#include "platform/system/Clock.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

namespace aux = platform::auxaudio;
namespace mcit = platform::mci::testing;
using namespace platform::ui;

int64_t FixedWallSeconds() { return 1234567; }

// What a run leaves for a user and the drives to see.
struct Outcome {
  std::vector<DrawRecord> draws;
  std::vector<std::tuple<int, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t>> traffic;
  std::string caption;
  int beeps = 0;
  std::vector<int> dialogs;
  std::vector<int> state;
  bool operator==(const Outcome&) const = default;
};

// A ten-track disc in D and a three-track one in E, the first playing for two seconds; then
// the action, and a second for its effects to show.
Outcome RunPlayer(const std::function<void(HeadlessHost&)>& act) {
  MakeFreshHome();  // each run starts from nothing, as a new start of the program would
  ResetPlayerState();
  aux::testing::TestMixer mixer{aux::testing::StandardDevices(0x80008000u)};
  platform::sys::SetWallSecondsForTesting(&FixedWallSeconds);
  Outcome outcome;
  {
    HeadlessHost host;
    tarvik::Changer changer;
    PlayerWindow player{changer};
    mcit::DefineDrives({{'D', mcit::TocFromLengths(std::vector<double>(10, 60))},
                        {'E', mcit::TocFromLengths({50, 50, 50})}});
    HeadlessWindow& window = host.Open(player);
    host.Tick(2);
    host.Click(kPlay);
    host.Tick(10);
    window.ClearDraws();
    mcit::ClearTraffic();
    act(host);
    host.Tick(5);
    outcome.draws = window.Draws();
    for (const auto& e : mcit::Traffic())
      outcome.traffic.emplace_back(e.device, e.command, e.flags, e.item, e.track, e.from, e.to);
    outcome.caption = window.Caption();
    outcome.beeps = host.Beeps();
    outcome.dialogs = host.Dialogs().Opened();
    PlayerState& s = State();
    const ButtonFields& b = player.buttons;
    outcome.state = {static_cast<int>(player.changer().Transport()),
                     static_cast<int>(s.currentTrack),
                     player.changer().CurrentDisc(),
                     s.volume,
                     s.balance,
                     s.volumeState,
                     static_cast<int>(s.modes.Repeat()),
                     static_cast<int>(s.modes.Shuffle()),
                     static_cast<int>(s.modes.Scope()),
                     static_cast<int>(s.modes.Program()),
                     b.totalTimeMode,
                     static_cast<int>(player.engine.trackEntryState)};
    host.Destroy();
  }
  mcit::Reset();
  platform::sys::SetWallSecondsForTesting(nullptr);
  return outcome;
}

struct KeyCase {
  const char* name;
  KeyMessage key;
  Point button;
  int64_t heldMs;  // 0: pressed and let go at once
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

constexpr KeyMessage Char(char c) { return {static_cast<unsigned>(c), static_cast<unsigned>(c), 0}; }
constexpr KeyMessage Shifted(char c) {
  return {static_cast<unsigned>(c), static_cast<unsigned>(c - 'a' + 'A'), MOD_SHIFT};
}
constexpr KeyMessage Named(unsigned key, unsigned modifiers = 0) { return {key, 0, modifiers}; }

const KeyCase kKeyCases[] = {
    {"Space", Char(' '), kPlay, 0},
    {"SpaceHeld", Char(' '), kPlay, 1500},
    {"S", Char('s'), kStop, 0},
    {"CapitalS", Shifted('s'), kStop, 0},
    {"Period", Char('.'), kStop, 0},
    {"Left", Named(KEY_LEFT), kPrev, 0},
    {"Right", Named(KEY_RIGHT), kNext, 0},
    {"RightHeld", Named(KEY_RIGHT), kNext, 2000},
    {"ShiftLeftHeld", Named(KEY_LEFT, MOD_SHIFT), kRew, 1000},
    {"ShiftRightHeld", Named(KEY_RIGHT, MOD_SHIFT), kFf, 3000},
    {"Digit1", Char('1'), TrackButton(0), 0},
    {"Digit5", Char('5'), TrackButton(4), 0},
    {"Digit9", Char('9'), TrackButton(8), 0},
    {"Digit0", Char('0'), TrackButton(9), 0},
    {"KeypadDigit7", {KEY_KEYPAD + '7', '7', 0}, TrackButton(6), 0},
    {"FrenchKeyboardDigit2", {0xE9, '2', MOD_SHIFT}, TrackButton(1), 0},
    {"PageUp", Named(KEY_PAGE_UP), kDiscUp, 0},
    {"PageDown", Named(KEY_PAGE_DOWN), kDiscDown, 0},
    {"Up", Named(KEY_UP), kVolumeUp, 0},
    {"UpHeld", Named(KEY_UP), kVolumeUp, 1200},
    {"DownHeld", Named(KEY_DOWN), kVolumeDown, 900},
    {"M", Char('m'), kMute, 0},
    {"R", Char('r'), kRepeat, 0},
    {"P", Char('p'), kProgram, 0},
    {"H", Char('h'), kShuffle, 0},
    {"A", Char('a'), kAllDisc, 0},
    {"T", Char('t'), kTime, 0},
    {"E", Char('e'), kEject, 0},
    {"F1", Named(KEY_F1), kAbout, 0},
    {"LeftBracketHeld", Char('['), kBalanceLeft, 1000},
    {"B", Char('b'), kBalanceCentre, 0},
    {"RightBracket", Char(']'), kBalanceRight, 0},
    {"C", Char('c'), kCdIn, 0},
    {"X", Char('x'), kAuxIn, 0},
    {"N", Char('n'), kIcon, 0},
};

class KeyAsClickTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyAsClickTest, DoesWhatAClickOnItsButtonDoes) {
  const KeyCase& c = GetParam();
  Outcome byKey = RunPlayer([&](HeadlessHost& host) {
    if (c.heldMs > 0) {
      host.HoldKey(c.key, c.heldMs);
    } else {
      host.PressKey(c.key);
    }
  });
  Outcome byMouse = RunPlayer([&](HeadlessHost& host) {
    host.Press(c.button);
    if (c.heldMs > 0) host.AdvanceMs(c.heldMs);
    host.Release(c.button);
  });
  EXPECT_FALSE(byMouse.draws.empty() && byMouse.traffic.empty() && byMouse.dialogs.empty());
  EXPECT_EQ(byKey.draws, byMouse.draws);
  EXPECT_EQ(byKey.traffic, byMouse.traffic);
  EXPECT_EQ(byKey.caption, byMouse.caption);
  EXPECT_EQ(byKey.beeps, byMouse.beeps);
  EXPECT_EQ(byKey.dialogs, byMouse.dialogs);
  EXPECT_EQ(byKey.state, byMouse.state);
}

INSTANTIATE_TEST_SUITE_P(EveryKey, KeyAsClickTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyboardTest, TwoDigitsTypeATrackNumberAsTwoClicksDo) {
  auto typed = [](const std::function<void(HeadlessHost&, char)>& digit) {
    return RunPlayer([&](HeadlessHost& host) {
      digit(host, '1');
      digit(host, '0');
      host.Tick(2);
    });
  };
  Outcome byKey = typed([](HeadlessHost& host, char d) { host.PressKey(Char(d)); });
  Outcome byMouse =
      typed([](HeadlessHost& host, char d) { host.Click(TrackButton(d == '0' ? 9 : d - '1')); });
  EXPECT_EQ(byKey, byMouse);
}

TEST(KeyboardTest, IOpensTheDiscInformationDialogAsADoubleClickOnTheDisplayDoes) {
  Outcome byKey = RunPlayer([](HeadlessHost& host) { host.PressKey(Char('i')); });
  Outcome byMouse = RunPlayer([](HeadlessHost& host) { host.DoubleClick(kLcd); });
  ASSERT_EQ(byMouse.dialogs.size(), 1u);
  EXPECT_EQ(byKey.dialogs, byMouse.dialogs);
  EXPECT_EQ(byKey.state, byMouse.state);
  EXPECT_EQ(byKey.caption, byMouse.caption);
}

TEST(KeyboardTest, KeysWithAltOrCtrlAndKeysOfNoButtonDoNothing) {
  Outcome untouched = RunPlayer([](HeadlessHost&) {});
  for (KeyMessage key : {KeyMessage{' ', ' ', MOD_CONTROL}, KeyMessage{'p', 0, MOD_ALT}, Char('q'), Char('z'),
                         Named(KEY_HOME), Named(KEY_OTHER), Named(KEY_SHIFT, MOD_SHIFT)}) {
    EXPECT_EQ(RunPlayer([&](HeadlessHost& host) { host.PressKey(key); }), untouched) << key.key;
  }
}

TEST(KeyboardTest, AnotherKeyLetsTheHeldOneGoFirst) {
  Outcome byKeys = RunPlayer([](HeadlessHost& host) {
    host.KeyDown(Named(KEY_RIGHT, MOD_SHIFT));
    host.AdvanceMs(1000);
    host.KeyDown(Named(KEY_UP));
    host.KeyUp(Named(KEY_RIGHT));  // let go after the other key went down: already released
    host.KeyUp(Named(KEY_UP));
  });
  Outcome byMouse = RunPlayer([](HeadlessHost& host) {
    host.Press(kFf);
    host.AdvanceMs(1000);
    host.Release(kFf);
    host.Click(kVolumeUp);
  });
  EXPECT_EQ(byKeys, byMouse);
}

}  // namespace
}  // namespace tarvik::testing
