// SPDX-License-Identifier: GPL-3.0-or-later
// Long sessions of random use on the headless host and virtual time: presses, shortcuts,
// digit entry, disc changes and ejects, discs swapped and taken out behind the player's
// back, doors opened from outside, device commands failing at random, and clicks on the four
// play-mode buttons (programs confirmed and cancelled), with the player's record and the
// mode lamps checked after every action and tick. TARVIK_SOAK_TICKS and TARVIK_SOAK_SEED make
// it any size.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "panel/PanelPoints.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MciTesting.h"
#include "platform/system/Clock.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "resources/dialogs/DialogIds.h"

namespace {

namespace mci = platform::mci;
namespace mcit = platform::mci::testing;
using tarvik::ButtonFields;
using tarvik::PlayerState;
using tarvik::PlayerWindow;
namespace program = tarvik::resources::program;

constexpr long kCiTicks = 6000;  // twenty minutes of virtual play, a few seconds of real time
constexpr unsigned kCiSeed = 1996;
constexpr char kFirstLetter = 'D';
constexpr int kDrives = 5;
// The code the test injects, told apart from the errors the drives give by themselves.
constexpr mci::MCIERROR kInjected = mci::MCIERR_HARDWARE;
constexpr uint32_t kCommands[] = {0,
                                  mci::MCI_OPEN,
                                  mci::MCI_STATUS,
                                  mci::MCI_PLAY,
                                  mci::MCI_STOP,
                                  mci::MCI_PAUSE,
                                  mci::MCI_SEEK,
                                  mci::MCI_SET,
                                  mci::MCI_GETDEVCAPS};

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// The four play-mode lamps, as the panel shows them.
struct Lamps {
  bool repeat = false;
  bool program = false;
  bool shuffle = false;
  bool allDisc = false;
  bool operator==(const Lamps&) const = default;
};

constexpr uint16_t kLedLit = 161;  // a play-mode button's LED, lit and dark
constexpr uint16_t kLedDark = 158;

std::ostream& operator<<(std::ostream& out, const Lamps& l) {
  return out << "REPEAT " << l.repeat << ", PROGRAM " << l.program << ", SHUFFLE " << l.shuffle
             << ", ALLDISC " << l.allDisc;
}

enum class ModeButton { Repeat, Program, Shuffle, AllDisc };

struct Counts {
  long ticks = 0;
  long actions = 0;
  long faultsArmed = 0;
  long faultsHit = 0;
  long mediaChanges = 0;
  long messages = 0;
  long restarts = 0;
  long modeClicks = 0;
  long programsConfirmed = 0;
};

class SoakTest : public ::testing::Test {
 protected:
  SoakTest() : random_(static_cast<unsigned>(FromEnvironment("TARVIK_SOAK_SEED", kCiSeed))) {
    platform::sys::SetWallSecondsForTesting([] { return int64_t{820454400}; });
    host_.SetApplicationTitle(std::string(tarvik::kApplicationTitle));  // as the start sets it
  }
  ~SoakTest() override {
    host_.Destroy();
    mcit::Reset();
    platform::sys::SetWallSecondsForTesting(nullptr);
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool OneIn(int n) { return Uniform(1, n) == 1; }

  std::optional<mcit::Toc> AnyDisc() {
    if (OneIn(4)) return std::nullopt;
    std::vector<double> lengths(static_cast<size_t>(Uniform(1, 20)));
    for (double& seconds : lengths) seconds = Uniform(4, 360);
    return mcit::TocFromLengths(lengths);
  }

  void Start() {
    std::vector<mcit::DriveSpec> drives;
    for (int i = 0; i < kDrives; ++i) drives.push_back({static_cast<char>(kFirstLetter + i), AnyDisc()});
    drives[0].disc = mcit::TocFromLengths({30, 200, 95});  // the player refuses to start without a disc
    mcit::DefineDrives(drives);
    changer_ = std::make_unique<tarvik::Changer>();
    player_ = std::make_unique<PlayerWindow>(*changer_);
    window_ = &host_.Open(*player_);
  }

  // One thing a user, or the world around the player, does.
  void Act() {
    PlayerWindow& p = *player_;
    char letter = static_cast<char>(kFirstLetter + Uniform(0, kDrives - 1));
    const std::vector<std::pair<const char*, std::function<void()>>> actions = {
        {"play", [&] { p.PressPlay(); }},
        {"stop", [&] { p.PressStop(); }},
        {"next", [&] { p.PressNext(); }},
        {"previous", [&] { p.PressPrevious(); }},
        {"mute", [&] { p.PressMute(); }},
        {"disc up", [&] { p.PressDiscUp(); }},
        {"disc down", [&] { p.PressDiscDown(); }},
        {"digit", [&] { p.EnterDigit(Uniform(0, 9)); }},
        {"eject", [&] { p.EjectOrLoad(); }},
        {"search forward", [&] { p.SearchForwardStep(); }},
        {"search back", [&] { p.SearchBackStep(); }},
        {"shortcut", [&] { host_.AltKey("<>lrmpsdu[]x"[Uniform(0, 11)]); }},
        {"disc swapped", [&] { mcit::SetDisc(letter, AnyDisc()), ++counts_.mediaChanges; }},
        {"door moved", [&] { mcit::SetDoorOpen(letter, OneIn(2)), ++counts_.mediaChanges; }},
        {"fault armed",
         [&] {
           mcit::FailCommand(Uniform(0, kDrives - 1), kCommands[Uniform(0, std::size(kCommands) - 1)],
                             kInjected, Uniform(1, 3));
           ++counts_.faultsArmed;
         }},
        {"answer chosen",
         [&] { host_.AnswerNextMessageBox(OneIn(2) ? platform::ui::IDOK : platform::ui::IDCANCEL); }},
        {"mode buttons",
         [&] {
           for (int clicks = Uniform(1, 4); clicks > 0 && !HasFatalFailure(); --clicks)
             ClickModeButton(static_cast<ModeButton>(Uniform(0, 3)));
         }},
        {"program", [&] { ClickModeButton(ModeButton::Program); }},  // the editor, more often
    };
    const auto& [name, action] =
        actions[static_cast<size_t>(Uniform(0, static_cast<int>(actions.size()) - 1))];
    lastAction_ = name;
    action();
    ++counts_.actions;
  }

  // A click on a mode button, as the user makes it: press, and the release, which for PROGRAM
  // runs the editor: the whole of the first disc is added and confirmed, or the editor is
  // cancelled. What the click did to the lamps is checked against what the button means.
  void ClickModeButton(ModeButton button) {
    PlayerWindow& p = *player_;
    const Lamps before = LampsShown();
    struct Target {
      tarvik::Point point;
      bool ButtonFields::*held;
    };
    const Target targets[] = {{tarvik::testing::kRepeat, &ButtonFields::repeatHeld},
                              {tarvik::testing::kProgram, &ButtonFields::programHeld},
                              {tarvik::testing::kShuffle, &ButtonFields::shuffleHeld},
                              {tarvik::testing::kAllDisc, &ButtonFields::allDiscHeld}};
    const Target& target = targets[static_cast<int>(button)];
    host_.Press(target.point);
    const bool pressed = p.buttons.*target.held;  // else refused: beeped, or no disc to play
    int confirmedRows = -1;                       // -1: cancelled, or the editor never opened
    const bool opensEditor = pressed && button == ModeButton::Program && !before.program;
    if (opensEditor) {
      const bool confirm = OneIn(2);
      host_.QueueDialogScript([confirm, &confirmedRows](platform::ui::HeadlessDialog& d) {
        if (!confirm) {
          d.Click(platform::ui::IDCANCEL);
          return;
        }
        d.Click(program::kAddAll);
        confirmedRows = d.RowCount(program::kProgramList);
        d.Click(platform::ui::IDOK);
      });
    }
    host_.Release(target.point);
    ++counts_.modeClicks;
    if (confirmedRows > 0) ++counts_.programsConfirmed;
    ASSERT_EQ(host_.Dialogs().PendingScripts(), 0u) << "PROGRAM lit by the click opens the editor";

    Lamps expected = before;
    if (pressed) {
      switch (button) {
        case ModeButton::Repeat: expected.repeat = !before.repeat; break;
        case ModeButton::Program:
          expected.program = !before.program && confirmedRows > 0;
          if (expected.program) expected.shuffle = expected.allDisc = false;
          break;
        case ModeButton::Shuffle:
          expected.shuffle = !before.shuffle;
          if (expected.shuffle) expected.program = false;
          break;
        case ModeButton::AllDisc:
          expected.allDisc = !before.allDisc;
          if (expected.allDisc) expected.program = false;
          break;
      }
    }
    ASSERT_EQ(LampsShown(), expected) << "lamps before the click: " << before;
  }

  // The lamps as the panel shows them: the LED last drawn on each mode button.
  Lamps LampsShown() const {
    const tarvik::PanelLayout& l = player_->layout;
    auto lit = [&](tarvik::Point p) { return window_->BitmapAt(p.x, p.y) == kLedLit; };
    return {lit(l.repeatButton), lit(l.programButton), lit(l.shuffleButton), lit(l.allDiscButton)};
  }

  // Each lamp the panel shows is lit exactly while its mode is on (a button held down shows its
  // down face instead), and a program plays in its own order only.
  void CheckModes() {
    const PlayerWindow& p = *player_;
    const tarvik::PlayModes& modes = tarvik::State().modes;
    struct Shown {
      tarvik::PlayMode mode;
      tarvik::Point button;
      bool held;
      tarvik::Point label;
      uint16_t litLabel;
      uint16_t blankLabel;
    };
    const Shown shown[] = {{tarvik::PlayMode::Repeat, p.layout.repeatButton, p.buttons.repeatHeld,
                            p.layout.repeatLabel, 198, 199},
                           {tarvik::PlayMode::Program, p.layout.programButton, p.buttons.programHeld,
                            p.layout.programLabel, 220, 219},
                           {tarvik::PlayMode::Shuffle, p.layout.shuffleButton, p.buttons.shuffleHeld,
                            p.layout.shuffleLabel, 210, 216},
                           {tarvik::PlayMode::AllDisc, p.layout.allDiscButton, p.buttons.allDiscHeld,
                            p.layout.allDiscLabel, 218, 217}};
    for (const Shown& lamp : shown) {
      if (lamp.held) continue;  // its label shows the preview
      const bool on = modes.IsOn(lamp.mode);
      const uint16_t led = window_->BitmapAt(lamp.button.x, lamp.button.y);
      ASSERT_EQ(led, on ? kLedLit : kLedDark)
          << "mode " << static_cast<int>(lamp.mode) << ": repeat " << static_cast<int>(modes.Repeat())
          << ", program " << static_cast<int>(modes.Program()) << ", shuffle "
          << static_cast<int>(modes.Shuffle()) << ", scope " << static_cast<int>(modes.Scope());
      // A notice covering the LCD hides the labels.
      if (!p.engine.lcdCovered) {
        ASSERT_EQ(window_->BitmapAt(lamp.label.x, lamp.label.y), on ? lamp.litLabel : lamp.blankLabel)
            << "the label of mode " << static_cast<int>(lamp.mode);
      }
    }
    const Lamps lamps = LampsShown();
    ASSERT_FALSE(lamps.program && (lamps.shuffle || lamps.allDisc)) << lamps;
  }

  // What must hold after every tick, whatever happened.
  void CheckRecord() {
    ASSERT_NO_FATAL_FAILURE(CheckModes());
    const PlayerState& s = tarvik::State();
    const tarvik::Changer& c = *changer_;
    ASSERT_GE(s.playCount, 0);
    ASSERT_LE(s.playCount, tarvik::kPlayListCapacity);
    // A program just loaded waits at -1 for the tick to select its first entry.
    ASSERT_GE(s.playIndex, s.modes.Program() == tarvik::ProgramMode::Idle ? -1 : 0)
        << "programMode " << static_cast<int>(s.modes.Program()) << " transport "
        << static_cast<int>(c.Transport()) << " playCount " << s.playCount;
    ASSERT_LE(s.playIndex, s.playCount) << "the next entry lies inside the list, or just past its end";
    for (int i = 0; i < s.playCount; ++i) {
      ASSERT_GE(s.playList[i].disc, 0) << "entry " << i;
      ASSERT_LT(s.playList[i].disc, c.DriveCount()) << "entry " << i << " names a slot of the changer";
      ASSERT_GE(s.playList[i].track, 1) << "entry " << i;
      ASSERT_LE(s.playList[i].track, 99) << "entry " << i;
    }
    ASSERT_GE(c.DriveCount(), 0);
    ASSERT_LE(c.DriveCount(), tarvik::kSlotCount);
    ASSERT_GE(c.CurrentDisc(), 0);
    ASSERT_LT(c.CurrentDisc(), std::max(1, c.DriveCount()));
    int open = 0;
    for (int slot = 0; slot < tarvik::kSlotCount; ++slot) {
      if (!c.IsOpen(slot)) continue;
      ++open;
      ASSERT_LT(slot, c.DriveCount()) << "only the changer's slots have devices";
      ASSERT_GT(c.SlotDevice(slot), 0) << "an open slot has its device id, slot " << slot;
    }
    ASSERT_EQ(open, c.OpenDeviceCount());
    ASSERT_TRUE(
        std::set<tarvik::TransportState>({tarvik::TransportState::NotReady, tarvik::TransportState::Stopped,
                                          tarvik::TransportState::Playing, tarvik::TransportState::Paused,
                                          tarvik::TransportState::Checking})
            .count(c.Transport()));
    if (c.Transport() == tarvik::TransportState::Playing) {
      ASSERT_GE(s.currentTrack, 1u);
      ASSERT_LE(s.currentTrack, 99u);
      ASSERT_LT(s.trackTime.seconds, 60u);
    }
  }

  // Every message box has the application's caption and says something the player has to
  // say: one of its message texts, or the driver's own text of an error.
  void CheckMessages() {
    std::set<std::string> sayable;
    for (const auto& text : tarvik::State().messageTexts) sayable.insert(text.data());
    for (mci::MCIERROR code : {kInjected, mci::MCIERR_DEVICE_NOT_READY, mci::MCIERR_HARDWARE_NO_MEDIA,
                               mci::MCIERR_BAD_MEDIUM, mci::MCIERR_OUTOFRANGE, mci::MCIERR_INVALID_DEVICE_ID})
      sayable.insert(mci::mciGetErrorString(code));
    for (const auto& message : host_.Messages()) {
      ASSERT_EQ(message.caption, tarvik::kApplicationTitle);
      ASSERT_TRUE(sayable.count(message.text)) << "unexpected message: " << message.text;
    }
    counts_.messages += static_cast<long>(host_.Messages().size());
    host_.ClearMessages();
  }

  void CountFaultsHit() {
    for (const auto& entry : mcit::Traffic())
      if (entry.result == kInjected) ++counts_.faultsHit;
    mcit::ClearTraffic();
  }

  std::mt19937 random_;
  platform::ui::HeadlessHost host_;
  std::unique_ptr<tarvik::Changer> changer_;
  std::unique_ptr<PlayerWindow> player_;
  platform::ui::HeadlessWindow* window_ = nullptr;
  Counts counts_;
  const char* lastAction_ = "none";
};

TEST_F(SoakTest, RandomUseWithFailingDevicesKeepsThePlayerSound) {
  const long ticks = FromEnvironment("TARVIK_SOAK_TICKS", kCiTicks);
  Start();
  for (long tick = 0; tick < ticks; ++tick) {
    // A few things at once now and then, else a quiet tick or two while something plays.
    int burst = OneIn(3) ? Uniform(1, 3) : 0;
    for (int i = 0; i < burst; ++i) {
      ASSERT_NO_FATAL_FAILURE(Act()) << "action " << counts_.actions << " (" << lastAction_ << "), tick "
                                     << tick;
      ASSERT_NO_FATAL_FAILURE(CheckRecord())
          << "after action " << counts_.actions << " (" << lastAction_ << "), tick " << tick;
    }
    host_.Tick();
    ++counts_.ticks;
    CountFaultsHit();
    ASSERT_NO_FATAL_FAILURE(CheckRecord()) << "at tick " << tick << ", last action " << lastAction_;
    ASSERT_NO_FATAL_FAILURE(CheckMessages()) << "at tick " << tick;
    if (window_->Ended()) {
      // The player ended itself (a start with no disc it could open): start it again.
      host_.Destroy();
      tarvik::ResetPlayerState();
      mcit::ClearFailures();
      Start();
      ++counts_.restarts;
    }
  }
  std::cout << "soak: " << counts_.ticks << " ticks, " << counts_.actions << " actions, "
            << counts_.faultsArmed << " faults armed, " << counts_.faultsHit << " commands failed by them, "
            << counts_.mediaChanges << " media changes, " << counts_.messages << " message boxes, "
            << counts_.restarts << " restarts, " << counts_.modeClicks << " mode clicks, "
            << counts_.programsConfirmed << " programs confirmed\n";
  RecordProperty("ticks", std::to_string(counts_.ticks));
  RecordProperty("faultsHit", std::to_string(counts_.faultsHit));
  EXPECT_GT(counts_.faultsHit, 0) << "the session injected no fault at all";
  EXPECT_GT(counts_.programsConfirmed, 0) << "no program was ever confirmed";
}

}  // namespace
