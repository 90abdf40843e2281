// Long sessions of random use on the headless host and virtual time: presses, shortcuts,
// digit entry, disc changes and ejects, discs swapped and taken out behind the player's
// back, doors opened from outside, and device commands failing at random, with the player's
// record checked after every tick. TARVIK_SOAK_TICKS and TARVIK_SOAK_SEED make it any size.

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
#include "platform/mci/Mci.h"
#include "platform/mci/MciTesting.h"
#include "platform/system/Clock.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace {

namespace mci = platform::mci;
namespace mcit = platform::mci::testing;
using tarvik::PlayerState;
using tarvik::PlayerWindow;

constexpr long kCiTicks = 6000;  // twenty minutes of virtual play, a few seconds of real time
constexpr unsigned kCiSeed = 1996;
constexpr char kFirstLetter = 'D';
constexpr int kDrives = 5;
// The code the test injects, told apart from the errors the drives give by themselves.
constexpr mci::MCIERROR kInjected = mci::MCIERR_HARDWARE;
constexpr uint32_t kCommands[] = {0,        mci::MCI_OPEN,  mci::MCI_STATUS, mci::MCI_PLAY, mci::MCI_STOP,
                                  mci::MCI_PAUSE, mci::MCI_SEEK, mci::MCI_SET, mci::MCI_GETDEVCAPS};

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Counts {
  long ticks = 0;
  long actions = 0;
  long faultsArmed = 0;
  long faultsHit = 0;
  long mediaChanges = 0;
  long messages = 0;
  long restarts = 0;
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
    player_ = std::make_unique<PlayerWindow>();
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
           mcit::FailCommand(Uniform(0, kDrives - 1), kCommands[Uniform(0, std::size(kCommands) - 1)], kInjected,
                             Uniform(1, 3));
           ++counts_.faultsArmed;
         }},
        {"answer chosen", [&] { host_.AnswerNextMessageBox(OneIn(2) ? platform::ui::IDOK : platform::ui::IDCANCEL); }},
    };
    const auto& [name, action] = actions[static_cast<size_t>(Uniform(0, static_cast<int>(actions.size()) - 1))];
    lastAction_ = name;
    action();
    ++counts_.actions;
  }

  // What must hold after every tick, whatever happened.
  void CheckRecord() {
    const PlayerState& s = tarvik::State();
    ASSERT_GE(s.playCount, 0);
    ASSERT_LE(s.playCount, tarvik::kPlayListCapacity);
    ASSERT_GE(s.playIndex, 0);
    ASSERT_LE(s.playIndex, s.playCount) << "the next entry lies inside the list, or just past its end";
    for (int i = 0; i < s.playCount; ++i) {
      ASSERT_GE(s.playDiscs[i], 0) << "entry " << i;
      ASSERT_LT(s.playDiscs[i], s.driveCount) << "entry " << i << " names a slot of the changer";
      ASSERT_GE(s.playTracks[i], 1) << "entry " << i;
      ASSERT_LE(s.playTracks[i], 99) << "entry " << i;
    }
    ASSERT_GE(s.driveCount, 0);
    ASSERT_LE(s.driveCount, tarvik::kSlotCount);
    ASSERT_GE(s.currentDisc, 0);
    ASSERT_LT(s.currentDisc, std::max(1, s.driveCount));
    int open = 0;
    for (int slot = 0; slot < tarvik::kSlotCount; ++slot) {
      if (!s.deviceOpen[slot]) continue;
      ++open;
      ASSERT_LT(slot, s.driveCount) << "only the changer's slots have devices";
      ASSERT_GT(s.deviceId[slot], 0) << "an open slot has its device id, slot " << slot;
    }
    ASSERT_EQ(open, s.openDeviceCount);
    ASSERT_TRUE(std::set<int>({tarvik::NotReady, tarvik::Stopped, tarvik::Playing, tarvik::Paused, tarvik::Checking})
                    .count(s.transportState));
    if (s.transportState == tarvik::Playing) {
      ASSERT_GE(s.currentTrack, 1u);
      ASSERT_LE(s.currentTrack, 99u);
      ASSERT_LT(s.trackSec, 60u);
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
      Act();
      ASSERT_NO_FATAL_FAILURE(CheckRecord()) << "after action " << counts_.actions << " (" << lastAction_ << "), tick " << tick;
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
  std::cout << "soak: " << counts_.ticks << " ticks, " << counts_.actions << " actions, " << counts_.faultsArmed
            << " faults armed, " << counts_.faultsHit << " commands failed by them, " << counts_.mediaChanges
            << " media changes, " << counts_.messages << " message boxes, " << counts_.restarts << " restarts\n";
  RecordProperty("ticks", std::to_string(counts_.ticks));
  RecordProperty("faultsHit", std::to_string(counts_.faultsHit));
  EXPECT_GT(counts_.faultsHit, 0) << "the session injected no fault at all";
}

}  // namespace
