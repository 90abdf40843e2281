// SPDX-License-Identifier: GPL-3.0-or-later
// CD images put into the current drive with Ctrl+O or by a drop on the panel, on real CUE
// sheets in SYSTEM.INI [Drives]: the door opens, the drive's line changes, the door closes
// and the drive plays the new image.

#include <gtest/gtest.h>

#include <fstream>

#include "app/PlayerWindow.h"
#include "platform/mci/Mci.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/DriveTable.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

using platform::profile::GetPrivateProfileString;
using platform::profile::WritePrivateProfileString;
using platform::ui::KeyMessage;
using platform::ui::MOD_CONTROL;
namespace mcit = platform::mci::testing;

constexpr size_t kBytesPerSecond = 44100 * 4;
constexpr Point kPanelBody{40, 60};  // no button there
constexpr Point kLcd{150, 30};
constexpr Point kEject{270, 15};
constexpr KeyMessage kCtrlO{'o', 0, MOD_CONTROL};

// A sheet of `tracks` tracks of four seconds each over one silent BIN file.
std::string MakeImage(const std::string& name, int tracks) {
  std::ofstream(Home() / (name + ".bin"), std::ios::binary)
      << std::string(tracks * 4 * kBytesPerSecond, '\0');
  std::string sheet = "FILE \"" + name + ".bin\" BINARY\n";
  for (int t = 1; t <= tracks; ++t) {
    char entry[64];
    std::snprintf(entry, sizeof entry, "  TRACK %02d AUDIO\n    INDEX 01 00:%02d:00\n", t, (t - 1) * 4);
    sheet += entry;
  }
  WriteFile(Home() / (name + ".cue"), sheet);
  return (Home() / (name + ".cue")).string();
}

std::string DriveLine(const char* letter) {
  return GetPrivateProfileString("Drives", letter, "<none>", "system.ini");
}

class OpenImageTest : public ::testing::Test {
 protected:
  OpenImageTest() {
    platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
    WritePrivateProfileString("Audio", "Output", "null", "system.ini");
    first = MakeImage("first", 2);
    second = MakeImage("second", 3);
  }
  ~OpenImageTest() override {
    host.Destroy();
    mcit::Reset();
    platform::sys::testing::OverrideMachineCdDevices(std::nullopt);
  }

  void Start() {
    window = &host.Open(player);
    host.Tick(2);
  }
  void StartWithFirstInD() {
    WritePrivateProfileString("Drives", "D", first, "system.ini");
    WritePrivateProfileString("Drives", "E", "", "system.ini");
    Start();
    ASSERT_EQ(player.changer().TrackCount(), 2);
  }
  bool DoorOpen() { return player.changer().DoorIsOpen(); }

  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  platform::ui::HeadlessWindow* window = nullptr;
  std::string first, second;
};

TEST_F(OpenImageTest, CtrlOPutsTheChosenImageInTheCurrentDriveAndClosesTheDoor) {
  StartWithFirstInD();
  host.Files().AnswerNext(second);
  host.KeyDown(kCtrlO);
  host.KeyUp(kCtrlO);
  ASSERT_EQ(host.Files().Requests().size(), 1u);
  EXPECT_EQ(host.Files().Requests()[0].patterns, (std::vector<std::string>{"*.cue", "*.toc", "*.nrg"}));
  EXPECT_EQ(host.Files().Requests()[0].folder, Home().string());  // where the image in the drive is
  EXPECT_EQ(DriveLine("D"), second);
  EXPECT_EQ(DriveLine("E"), "");
  EXPECT_FALSE(DoorOpen());
  EXPECT_EQ(player.changer().TrackCount(), 3);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(OpenImageTest, CancellingTheChooserChangesNothing) {
  StartWithFirstInD();
  mcit::ClearTraffic();
  host.PressKey(kCtrlO);
  EXPECT_EQ(host.Files().Requests().size(), 1u);
  EXPECT_EQ(DriveLine("D"), first);
  for (const auto& entry : mcit::Traffic()) EXPECT_NE(entry.command, platform::mci::MCI_SET);
  EXPECT_EQ(player.changer().TrackCount(), 2);
}

TEST_F(OpenImageTest, AnImageDroppedOnThePanelGoesInLikeOneChosen) {
  StartWithFirstInD();
  host.Drop(kPanelBody, {second});
  EXPECT_EQ(DriveLine("D"), second);
  EXPECT_FALSE(DoorOpen());
  EXPECT_EQ(player.changer().TrackCount(), 3);
}

TEST_F(OpenImageTest, AnImageDroppedOnTheDisplayOfAnOpenDriveLeavesTheDoorOpen) {
  StartWithFirstInD();
  host.Click(kEject);
  ASSERT_TRUE(DoorOpen());
  host.Drop(kLcd, {second});
  EXPECT_EQ(DriveLine("D"), second);
  EXPECT_TRUE(DoorOpen());
  host.Click(kEject);  // the user closes it
  EXPECT_FALSE(DoorOpen());
  EXPECT_EQ(player.changer().TrackCount(), 3);
}

TEST_F(OpenImageTest, AnImageDroppedOnTheDisplayOfAClosedDriveClosesItAgain) {
  StartWithFirstInD();
  host.Drop(kLcd, {second});
  EXPECT_FALSE(DoorOpen());
  EXPECT_EQ(player.changer().TrackCount(), 3);
}

TEST_F(OpenImageTest, AnythingButOneImageIsRefusedWithAMessage) {
  WriteFile(Home() / "notes.txt", "FILE \"first.bin\" BINARY\n");
  const std::vector<std::vector<std::string>> refused = {
      {"some dragged text"},
      {(Home() / "notes.txt").string()},
      {(Home() / "missing.cue").string()},
      {Home().string()},
      {second, first},
      {},
  };
  StartWithFirstInD();
  for (const auto& items : refused) {
    host.ClearMessages();
    mcit::ClearTraffic();
    host.Drop(kPanelBody, items);
    ASSERT_EQ(host.Messages().size(), 1u) << (items.empty() ? "" : items[0]);
    EXPECT_EQ(host.Messages()[0].text, "Only one CUE sheet, TOC or NRG image at a time can go into a drive.");
    EXPECT_EQ(DriveLine("D"), first);
    for (const auto& entry : mcit::Traffic()) EXPECT_NE(entry.command, platform::mci::MCI_SET);
  }
}

TEST_F(OpenImageTest, TheDemoChangerIsWrittenOutWithTheImageInItsCurrentDrive) {
  Start();
  ASSERT_EQ(player.changer().DriveCount(), 6);
  host.Drop(kPanelBody, {second});
  EXPECT_EQ(DriveLine("D"), second);
  std::vector<std::string> letters;
  for (const auto& [key, value] : platform::profile::GetPrivateProfileSection("Drives", "system.ini")) {
    letters.push_back(key);
    if (key != "D") {
      EXPECT_EQ(value, "") << key;
    }
  }
  EXPECT_EQ(letters, (std::vector<std::string>{"D", "E", "F", "G", "H", "I"}));
  EXPECT_EQ(platform::sys::CdDrives().size(), 6u);
  EXPECT_EQ(player.changer().TrackCount(), 3);
}

TEST_F(OpenImageTest, ALineThatCannotBeWrittenIsToldAndTheOldDiscComesBack) {
  StartWithFirstInD();
  platform::profile::testing::SetWriteFault([](platform::profile::testing::WriteStep) { return true; });
  host.Drop(kPanelBody, {second});
  platform::profile::testing::SetWriteFault(nullptr);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text.rfind("The image could not be put in the drive: ", 0), 0u);
  EXPECT_EQ(DriveLine("D"), first);
  EXPECT_FALSE(DoorOpen());
  EXPECT_EQ(player.changer().TrackCount(), 2);
}

}  // namespace
}  // namespace tarvik::testing
