// SPDX-License-Identifier: GPL-3.0-or-later
// The drive letters: SYSTEM.INI [Drives], else the machine's CD drives, else the demo changer.

#include <gtest/gtest.h>

#include "platform/profile/Profile.h"
#include "platform/system/DriveTable.h"
#include "platform/system/WindowsDirectory.h"
#include "support/TestHome.h"

namespace platform::sys {
namespace {

using Source = CdDrive::Source;

class DriveTableTest : public ::testing::Test {
 protected:
  DriveTableTest() { testing::OverrideMachineCdDevices(std::vector<std::string>{}); }
  ~DriveTableTest() override { testing::OverrideMachineCdDevices(std::nullopt); }
  static std::string Letters() {
    std::string letters;
    for (const CdDrive& drive : CdDrives()) letters += drive.letter;
    return letters;
  }
};

TEST_F(DriveTableTest, DrivesSectionListsLettersAndTheirMedia) {
  profile::WritePrivateProfileString("Drives", "F", "/dev/sr0", "system.ini");
  profile::WritePrivateProfileString("Drives", "D", "/home/ann/Kind of Blue.cue", "system.ini");
  profile::WritePrivateProfileString("Drives", "E", "", "system.ini");
  testing::OverrideMachineCdDevices(std::vector<std::string>{"/dev/sr1"});  // not used then
  std::vector<CdDrive> drives = CdDrives();
  ASSERT_EQ(drives.size(), 3u);
  EXPECT_EQ(drives[0].source, Source::CueSheet);
  EXPECT_EQ(drives[0].medium, "/home/ann/Kind of Blue.cue");
  EXPECT_EQ(drives[1].source, Source::Empty);
  EXPECT_EQ(drives[2].source, Source::Device);
  EXPECT_EQ(Letters(), "DEF");
  EXPECT_EQ(GetDriveType("f:\\"), DRIVE_CDROM);
  EXPECT_EQ(GetDriveType("G:"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType("C:\\"), DRIVE_FIXED);
}

TEST_F(DriveTableTest, LettersMatchInEitherCaseAndTheFirstEntryCounts) {
  tarvik::testing::WriteFile(
      platform::sys::ResolveSystemFile("system.ini"),
      "[Drives]\ne=/first.cue\nE=/second.cue\nDD=/not-a-letter.cue\n[Drives]\nF=/later.cue\n");
  std::vector<CdDrive> drives = CdDrives();
  ASSERT_EQ(drives.size(), 1u);
  EXPECT_EQ(drives[0].letter, 'E');
  EXPECT_EQ(drives[0].medium, "/first.cue");
}

TEST_F(DriveTableTest, WithoutTheSectionTheMachinesDrivesAreLetteredFromD) {
  testing::OverrideMachineCdDevices(std::vector<std::string>{"/dev/sr0", "/dev/sr1"});
  std::vector<CdDrive> drives = CdDrives();
  ASSERT_EQ(drives.size(), 2u);
  EXPECT_EQ(drives[1].letter, 'E');
  EXPECT_EQ(drives[1].medium, "/dev/sr1");
  EXPECT_EQ(drives[1].source, Source::Device);
}

TEST_F(DriveTableTest, WithNothingTheDemoChangerHasFourDiscsAndTwoEmptyDrives) {
  EXPECT_EQ(Letters(), "DEFGHI");
  std::vector<CdDrive> drives = CdDrives();
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(drives[static_cast<size_t>(i)].source, i < 4 ? Source::Demo : Source::Empty);
  EXPECT_EQ(drives[3].demoDisc, 3);
  EXPECT_EQ(GetDriveType("I:"), DRIVE_CDROM);
  EXPECT_EQ(GetDriveType("J:"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(GetDriveType("1:"), DRIVE_NO_ROOT_DIR);
  EXPECT_TRUE(ListDriveRoot('D').empty());
}

TEST(DriveKeyTest, OnlyTheOneLetterInEitherCaseIsADrivesLine) {
  struct Case {
    const char* key;
    bool isDrive;
  };
  const Case cases[] = {{"E", true}, {"e", true}, {"D", false}, {"EE", false}, {"E:", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(IsDriveKey(c.key, 'E'), c.isDrive) << '"' << c.key << '"';
}

TEST(MountTableTest, FindsTheMountPointOfTheDeviceWithEscapedBlanks) {
  const char* table =
      "/dev/sda1 / ext4 rw 0 0\n"
      "/dev/sr0 /media/ann/My\\040Disc iso9660 ro 0 0\n";
  EXPECT_EQ(FindMountPoint(table, "/dev/sr0"), "/media/ann/My Disc");
  EXPECT_EQ(FindMountPoint(table, "/dev/sr1"), std::nullopt);
  EXPECT_EQ(FindMountPoint("", "/dev/sr0"), std::nullopt);
}

}  // namespace
}  // namespace platform::sys
