// SPDX-License-Identifier: GPL-3.0-or-later
// Volume and balance on the panel against a test mixer: the device's word read into volume
// and balance and written back, the button steps, MUTE, the input switch, the "/audio" boxes
// and the state in which there is no volume control.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "panel/VolumeWord.h"
#include "platform/auxaudio/AuxAudio.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

namespace aux = platform::auxaudio;
using platform::ui::HeadlessHost;
using platform::ui::Point;
using tarvik::PlayerWindow;
using tarvik::State;

constexpr Point kVolumeUp{272, 75};
constexpr Point kVolumeDown{272, 100};
constexpr Point kBalanceLeft{276, 130};
constexpr Point kBalanceCentre{292, 130};
constexpr Point kBalanceRight{305, 130};
constexpr Point kMute{110, 70};
constexpr Point kCdIn{180, 70};
constexpr Point kAuxIn{240, 70};

constexpr uint32_t Word(uint32_t left, uint32_t right) { return left | right << 16; }

std::string AuxMode() {
  return platform::profile::GetPrivateProfileString("Config", "AuxMode", "", "TARVIK.INI");
}

class VolumeTest : public ::testing::Test {
 protected:
  explicit VolumeTest(std::vector<aux::testing::TestDevice> devices = aux::testing::StandardDevices())
      : mixer(std::move(devices)) {}

  void Open() {
    host.Open(player);
    player.EnableControls(1);  // as the tick does once a disc is there
  }
  // Sets the device and reads it, as the panel does after a change of input.
  void SetDeviceWord(uint32_t word) {
    mixer[0].word = word;
    player.ReadAuxVolume();
    mixer[0].writes.clear();
  }

  aux::testing::TestMixer mixer;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  HeadlessHost host;
};

TEST_F(VolumeTest, TheDeviceWordReadsAsVolumeAndBalance) {
  struct Case {
    uint32_t word;
    unsigned volume;
    unsigned balance;
  };
  const Case cases[] = {
      {Word(0x8000, 0x4000), 128, 25}, {Word(0x4000, 0x8000), 128, 75},
      {Word(0x6000, 0x6000), 96, 50},  {0, 0, 50},
      {Word(0xFFFF, 0), 255, 0},       {Word(0, 0xFFFF), 255, 100},
  };
  Open();
  for (const Case& c : cases) {
    mixer[0].word = c.word;
    EXPECT_EQ(player.ReadAuxVolume(), c.word);
    EXPECT_EQ(State().volume, c.volume) << std::hex << c.word;
    EXPECT_EQ(State().balance, c.balance) << std::hex << c.word;
    EXPECT_EQ(State().auxDevice, 0);
  }
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
}

TEST_F(VolumeTest, VolumeAndBalanceAreWrittenAsChannelLevelsTwice) {
  struct Case {
    unsigned volume;
    unsigned balance;
    uint32_t word;
  };
  const Case cases[] = {
      {200, 75, Word(100 * 256 + 255, 200 * 256 + 255)},
      {200, 25, Word(200 * 256 + 255, 100 * 256 + 255)},
      {255, 50, 0xFFFFFFFF},
      {0, 50, Word(0x00FF, 0x00FF)},  // level 0 is not quite silence
      {255, 0, Word(0xFFFF, 0x00FF)},
  };
  Open();
  for (const Case& c : cases) {
    mixer[0].writes.clear();
    State().volume = static_cast<uint8_t>(c.volume);
    player.SendVolume(c.balance);
    EXPECT_EQ(mixer[0].writes, (std::vector<uint32_t>{c.word, c.word})) << c.volume << " " << c.balance;
  }
}

TEST_F(VolumeTest, ButtonStepsSnapToTheEnds) {
  struct Case {
    Point button;
    unsigned volume;
    unsigned balance;
    unsigned volumeAfter;
    unsigned balanceAfter;
  };
  const Case cases[] = {
      {kVolumeUp, 0, 50, 10, 50},         {kVolumeUp, 220, 50, 230, 50},
      {kVolumeUp, 230, 50, 255, 50},      {kVolumeUp, 224, 50, 255, 50},
      {kVolumeDown, 30, 50, 0, 50},       {kVolumeDown, 32, 50, 22, 50},
      {kBalanceLeft, 200, 7, 200, 0},     {kBalanceLeft, 200, 50, 200, 45},
      {kBalanceRight, 200, 93, 200, 100}, {kBalanceRight, 200, 50, 200, 55},
      {kBalanceCentre, 200, 3, 200, 50},
  };
  Open();
  for (const Case& c : cases) {
    SetDeviceWord(tarvik::volume::WordOf(c.volume, c.balance));
    ASSERT_EQ(State().volume, c.volume);
    ASSERT_EQ(State().balance, c.balance);
    host.Press(c.button);
    EXPECT_EQ(State().volume, c.volumeAfter) << c.volume << " " << c.balance;
    EXPECT_EQ(State().balance, c.balanceAfter) << c.volume << " " << c.balance;
    EXPECT_EQ(mixer[0].word, tarvik::volume::WordOf(c.volumeAfter, c.balanceAfter));
    host.Release(c.button);
    const tarvik::ButtonFields& b = player.buttons;
    EXPECT_FALSE(b.volUpHeld || b.volDownHeld || b.balanceLeftHeld || b.balanceCentreHeld ||
                 b.balanceRightHeld);
  }
  EXPECT_EQ(host.Beeps(), 0);
}

// Each release reads the device again; a word the player wrote keeps the balance it was made
// of, through volume 0 and MUTE too.
TEST_F(VolumeTest, TheBalanceSetStaysWhatTheStepsMadeIt) {
  Open();
  SetDeviceWord(tarvik::volume::WordOf(255, 50));
  for (int press = 0; press < 9; ++press) host.Click(kBalanceLeft);
  EXPECT_EQ(State().balance, 5);
  while (State().volume > 0) host.Click(kVolumeDown);
  host.Click(kVolumeUp);
  EXPECT_EQ(State().balance, 5);
  host.Click(kMute);
  host.Click(kMute);
  EXPECT_EQ(State().volume, 10);
  EXPECT_EQ(State().balance, 5);
  EXPECT_EQ(mixer[0].word, tarvik::volume::WordOf(10, 5));
}

// Volume 0 has no balance in its word: read before the player wrote one, it is the centre.
TEST_F(VolumeTest, ASilentWordReadAtTheStartIsCentred) {
  mixer[0].word = Word(0x00FF, 0x00FF);
  Open();
  EXPECT_EQ(State().balance, 50);
  host.Click(kVolumeUp);
  EXPECT_EQ(mixer[0].word, tarvik::volume::WordOf(10, 50));
}

TEST_F(VolumeTest, MuteAndUnmuteRestoreTheExactWord) {
  Open();
  const uint32_t odd = 0x12345678;  // no volume and balance give this word
  SetDeviceWord(odd);
  host.Click(kMute);
  EXPECT_EQ(State().volumeState, tarvik::VolumeMuted);
  EXPECT_EQ(static_cast<uint32_t>(State().savedVolumeWord), odd);
  EXPECT_EQ(mixer[0].word, Word(0x00FF, 0x00FF));

  host.Click(kMute);
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
  EXPECT_EQ(mixer[0].word, odd);
  EXPECT_EQ(mixer[0].writes.back(), odd);
  EXPECT_EQ(State().volume, tarvik::volume::VolumeAndBalanceOf(odd).volume);
  EXPECT_EQ(host.Beeps(), 0);
}

// The device keeps its word from one run to the next: quitting while muted leaves it the
// user's level, which the next start reads.
TEST_F(VolumeTest, QuittingWhileMutedLeavesTheDeviceAtTheLevelBeforeMute) {
  Open();
  const uint32_t before = tarvik::volume::WordOf(180, 60);
  SetDeviceWord(before);
  host.Click(kMute);
  ASSERT_NE(mixer[0].word, before);
  player.ExitPlayer();
  EXPECT_EQ(mixer[0].word, before);
}

TEST_F(VolumeTest, WhileMutedVolumeAndBalanceBeepAndTheOthersWork) {
  Open();
  host.Click(kMute);
  mixer[0].writes.clear();
  for (Point p : {kVolumeUp, kVolumeDown, kBalanceLeft, kBalanceCentre, kBalanceRight}) {
    host.ClearBeeps();
    host.Click(p);
    EXPECT_EQ(host.Beeps(), 1) << p.x << "," << p.y;
  }
  EXPECT_TRUE(mixer[0].writes.empty());
  EXPECT_EQ(State().volumeState, tarvik::VolumeMuted);

  host.ClearBeeps();
  host.Click(kAuxIn);
  EXPECT_TRUE(player.settings.auxInSelected);
  host.Click(kCdIn);
  EXPECT_FALSE(player.settings.auxInSelected);
  host.Click(kMute);
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
  EXPECT_EQ(host.Beeps(), 0);
}

TEST_F(VolumeTest, EitherInputLampSwitchesToTheOtherInput) {
  mixer[1].word = Word(0x4000, 0x8000);
  Open();
  ASSERT_EQ(State().auxDevice, 0);
  host.Click(kCdIn);  // already the CD input: switches to the other
  EXPECT_TRUE(player.settings.auxInSelected);
  EXPECT_EQ(State().auxDevice, 1);
  EXPECT_EQ(State().volume, 128);
  EXPECT_EQ(State().balance, 75);
  host.Click(kCdIn);
  EXPECT_FALSE(player.settings.auxInSelected);
  EXPECT_EQ(State().auxDevice, 0);
  host.Click(kAuxIn);
  EXPECT_TRUE(player.settings.auxInSelected);
}

TEST_F(VolumeTest, AFailedWriteSaysSoAndKeepsTheNewVolume) {
  Open();
  SetDeviceWord(tarvik::volume::WordOf(100, 50));
  mixer[0].failWrite = true;
  host.Press(kVolumeUp);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Can not set Volume for AUXIN... ");
  EXPECT_EQ(State().volume, 110);
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
  // The release reads the device again, so the panel shows what the device really has.
  host.Release(kVolumeUp);
  EXPECT_EQ(State().volume, 100);
}

TEST_F(VolumeTest, TheAudioOptionShowsEachWantedDeviceDuringTheFirstReadOnly) {
  aux::testing::TestDevice silentCd = mixer[0];
  silentCd.caps.dwSupport = 0;
  mixer.devices().insert(mixer.devices().begin(), silentCd);
  State().modeLetter = {'a', '\0'};
  Open();
  ASSERT_EQ(host.Messages().size(), 2u);
  EXPECT_EQ(host.Messages()[0].text, "CDIN Technology:1 , dwSupport:0 \n");
  EXPECT_EQ(host.Messages()[1].text, "CDIN Technology:1 , dwSupport:1 \n");
  EXPECT_EQ(State().auxDevice, 1);
  EXPECT_EQ(State().modeLetter[0], '\0');
  player.ReadAuxVolume();
  EXPECT_EQ(host.Messages().size(), 2u);
}

TEST_F(VolumeTest, TheAudioOptionNamesTheAuxInput) {
  player.settings.auxInSelected = true;
  State().modeLetter = {'a', '\0'};
  host.Open(player);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "AUXIN Technology:2 , dwSupport:1 \n");
}

// What leaves the panel without a volume control, and what it then refuses.
struct Unusable {
  const char* what;
  void (*spoil)(aux::testing::TestMixer&);
};

void PrintTo(const Unusable& cause, std::ostream* out) { *out << cause.what; }

class UnavailableVolumeTest : public VolumeTest, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnavailableVolumeTest, VolumeControlsAreRefusedForGood) {
  GetParam().spoil(mixer);
  Open();
  EXPECT_EQ(State().volumeState, tarvik::VolumeUnavailable);
  EXPECT_EQ(player.ReadAuxVolume(), 0u);
  for (Point p :
       {kVolumeUp, kVolumeDown, kBalanceLeft, kBalanceCentre, kBalanceRight, kMute, kCdIn, kAuxIn}) {
    host.ClearBeeps();
    host.Click(p);
    EXPECT_EQ(host.Beeps(), 1) << GetParam().what << " at " << p.x << "," << p.y;
  }
  EXPECT_FALSE(player.settings.auxInSelected);
  EXPECT_EQ(player.SendVolumeWord(0xFFFFFFFF), -1);
  for (auto& device : mixer.devices()) EXPECT_TRUE(device.writes.empty()) << GetParam().what;
  // A device that comes back later does not end it.
  mixer.devices() = aux::testing::StandardDevices();
  player.ReadAuxVolume();
  EXPECT_EQ(State().volumeState, tarvik::VolumeUnavailable);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnavailableVolumeTest,
    ::testing::Values(Unusable{"no devices", [](aux::testing::TestMixer& m) { m.devices().clear(); }},
                      Unusable{"no CD-audio device",
                               [](aux::testing::TestMixer& m) { m.devices().erase(m.devices().begin()); }},
                      Unusable{"no volume", [](aux::testing::TestMixer& m) { m[0].caps.dwSupport = 0; }},
                      Unusable{"unreadable capabilities",
                               [](aux::testing::TestMixer& m) { m[0].failCaps = true; }},
                      Unusable{"failed read", [](aux::testing::TestMixer& m) { m[0].failRead = true; }}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
      return name;
    });

TEST_F(VolumeTest, ADeviceThatFailsAtMuteStaysUnavailable) {
  Open();
  mixer[0].failRead = true;
  host.Click(kMute);
  EXPECT_EQ(State().volumeState, tarvik::VolumeUnavailable);
  host.ClearBeeps();
  host.Click(kMute);
  EXPECT_EQ(host.Beeps(), 1);
}

// Sound cards on which the auxiliary input cannot be used, while the CD audio can.
struct NoAuxInput {
  const char* what;
  void (*spoil)(aux::testing::TestMixer&);
};

void PrintTo(const NoAuxInput& cause, std::ostream* out) { *out << cause.what; }

class NoAuxInputTest : public VolumeTest, public ::testing::WithParamInterface<NoAuxInput> {
 protected:
  uint16_t At(Point p) { return host.MainWindow()->BitmapAt(p.x, p.y); }
};

TEST_P(NoAuxInputTest, AuxInIsBlankAndRefusedWhileTheCdVolumeWorks) {
  GetParam().spoil(mixer);
  Open();
  player.RefreshIndicators();
  EXPECT_EQ(At(kAuxIn), tarvik::bitmap::kLampBlank);
  EXPECT_EQ(At(kCdIn), tarvik::bitmap::kLampLit);
  for (Point p : {kAuxIn, kCdIn}) {
    host.ClearBeeps();
    host.Click(p);
    EXPECT_EQ(host.Beeps(), 1) << p.x;
    EXPECT_FALSE(player.settings.auxInSelected);
    EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
    EXPECT_EQ(At(kAuxIn), tarvik::bitmap::kLampBlank);
  }
  SetDeviceWord(tarvik::volume::WordOf(100, 50));
  host.Click(kVolumeUp);
  EXPECT_EQ(State().volume, 110);
  EXPECT_EQ(mixer[0].word, tarvik::volume::WordOf(110, 50));
}

TEST_P(NoAuxInputTest, ASavedAuxInputStartsOnTheCdInputAndStaysSaved) {
  GetParam().spoil(mixer);
  tarvik::testing::WriteFile(tarvik::testing::Home() / "TARVIK.INI", "[Config]\nAuxMode=AUXIN\n");
  player.LoadSettings();  // "AuxMode=AUXIN" from an earlier run
  Open();
  EXPECT_FALSE(player.settings.auxInSelected);
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
  EXPECT_EQ(State().auxDevice, 0);
  host.ClearBeeps();
  host.Click(kMute);
  EXPECT_EQ(State().volumeState, tarvik::VolumeMuted);
  EXPECT_EQ(host.Beeps(), 0);
  // The card may be back in the next run: the choice is kept for it.
  player.ExitPlayer();
  EXPECT_EQ(AuxMode(), "AUXIN");
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NoAuxInputTest,
    ::testing::Values(
        NoAuxInput{"no aux device", [](aux::testing::TestMixer& m) { m.devices().pop_back(); }},
        NoAuxInput{"aux without volume", [](aux::testing::TestMixer& m) { m[1].caps.dwSupport = 0; }},
        NoAuxInput{"aux capabilities unreadable", [](aux::testing::TestMixer& m) { m[1].failCaps = true; }}),
    [](const auto& info) {
      std::string name = info.param.what;
      std::erase_if(name, [](char c) { return c == ' '; });
      return name;
    });

TEST_F(VolumeTest, AnInputSwitchedDuringTheRunIsSaved) {
  tarvik::testing::WriteFile(tarvik::testing::Home() / "TARVIK.INI", "[Config]\nAuxMode=AUXIN\n");
  player.LoadSettings();
  Open();
  ASSERT_EQ(State().auxDevice, 1);
  host.Click(kCdIn);
  player.ExitPlayer();
  EXPECT_EQ(AuxMode(), "CDIN");
}

TEST_F(VolumeTest, AnAuxInputThatGoesAwayGivesWayToTheCdInput) {
  Open();
  host.Click(kAuxIn);
  ASSERT_TRUE(player.settings.auxInSelected);
  mixer.devices().pop_back();  // the USB sound card was unplugged
  host.Click(kVolumeUp);
  EXPECT_FALSE(player.settings.auxInSelected);
  EXPECT_EQ(State().volumeState, tarvik::VolumeNormal);
  EXPECT_EQ(State().auxDevice, 0);
}

TEST_F(VolumeTest, TheAudioOptionsBoxesComeOnceThoughThePanelIsPaintedBehindThem) {
  State().modeLetter = {'a', '\0'};
  // The box's own message loop paints the panel, whose indicators read the volume again.
  host.SetMessageBoxHook([this](const std::string&) { player.OnPaint(); });
  Open();
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "CDIN Technology:1 , dwSupport:1 \n");
}

}  // namespace
