#include "platform/system/DriveTable.h"

#include <cctype>

#include "platform/profile/Profile.h"

namespace platform::sys {
namespace {

constexpr std::string_view kSystemIni = "system.ini";
constexpr int kDemoDrives = 6;
constexpr int kDemoDiscs = 4;

}  // namespace

std::vector<CdDrive> CdDrives() {
  std::vector<CdDrive> drives;
  // A letter is listed in [Drives] when its key is there, even with an empty value.
  const std::string sentinel("\x01");
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    std::string key(1, letter);
    std::string value = profile::GetPrivateProfileString("Drives", key, sentinel, kSystemIni);
    if (value == sentinel) continue;
    CdDrive drive;
    drive.letter = letter;
    drive.medium = value;
    if (value.empty()) drive.source = CdDrive::Source::Empty;
    else if (value.rfind("/dev/", 0) == 0) drive.source = CdDrive::Source::Device;
    else drive.source = CdDrive::Source::CueSheet;
    drives.push_back(drive);
  }
  if (!drives.empty()) return drives;
  for (int i = 0; i < kDemoDrives; ++i) {
    CdDrive drive;
    drive.letter = static_cast<char>('D' + i);
    drive.source = i < kDemoDiscs ? CdDrive::Source::Demo : CdDrive::Source::Empty;
    drive.demoDisc = i < kDemoDiscs ? i : -1;
    drives.push_back(drive);
  }
  return drives;
}

unsigned GetDriveType(std::string_view root) {
  if (root.size() < 2 || root[1] != ':' || !std::isalpha(static_cast<unsigned char>(root[0])))
    return DRIVE_NO_ROOT_DIR;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(root[0])));
  if (letter == 'C') return DRIVE_FIXED;
  for (const CdDrive& drive : CdDrives())
    if (drive.letter == letter) return DRIVE_CDROM;
  return DRIVE_NO_ROOT_DIR;
}

std::vector<std::string> ListDriveRoot(char letter) { return {}; }

}  // namespace platform::sys
