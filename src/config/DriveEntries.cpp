// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a drive's medium into SYSTEM.INI [Drives].

#include "config/DriveEntries.h"

#include <algorithm>
#include <vector>

#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"
#include "platform/system/DriveTable.h"

namespace tarvik {
namespace {

using platform::profile::kDrivesSection;
using platform::profile::kSystemIni;
using platform::sys::CdDrive;

constexpr std::string_view kNoSuchDrive = "There is no such drive.";

std::string LetterKey(char letter) { return std::string(1, letter); }

// True when [Drives] names one of the drive letters in force.
bool TableIsWritten(const std::vector<CdDrive>& drives) {
  auto entries = platform::profile::GetPrivateProfileSection(kDrivesSection, kSystemIni);
  return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) {
    return std::any_of(drives.begin(), drives.end(), [&](const CdDrive& drive) {
      return platform::sys::IsDriveKey(entry.first, drive.letter);
    });
  });
}

// Devices and images keep their paths; empty drives and demo discs are written empty.
std::string WrittenMedium(const CdDrive& drive) {
  bool hasPath = drive.source == CdDrive::Source::Device || drive.source == CdDrive::Source::CueSheet;
  return hasPath ? drive.medium : std::string();
}

bool Write(char letter, std::string_view medium, std::string& failure) {
  if (platform::profile::WritePrivateProfileString(kDrivesSection, LetterKey(letter), medium, kSystemIni))
    return true;
  failure = platform::profile::LastWriteError();
  return false;
}

}  // namespace

std::string DriveMedium(int slot) {
  std::vector<CdDrive> drives = platform::sys::CdDrives();
  if (slot < 0 || slot >= static_cast<int>(drives.size())) return {};
  return WrittenMedium(drives[slot]);
}

bool WriteDriveMedium(int slot, std::string_view medium, std::string& failure) {
  std::vector<CdDrive> drives = platform::sys::CdDrives();
  if (slot < 0 || slot >= static_cast<int>(drives.size())) {
    failure = kNoSuchDrive;
    return false;
  }
  char letter = drives[slot].letter;
  if (TableIsWritten(drives)) return Write(letter, medium, failure);
  // Written out in letter order, so that the section reads as the changer stands.
  for (const CdDrive& drive : drives)
    if (!Write(drive.letter, drive.letter == letter ? medium : WrittenMedium(drive), failure)) return false;
  return true;
}

}  // namespace tarvik
