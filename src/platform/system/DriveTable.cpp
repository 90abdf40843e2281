// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/DriveTable.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/mci/CdioDrive.h"
#include "platform/mci/Mci.h"
#include "platform/profile/Profile.h"
#include "platform/profile/SystemIni.h"
#include "platform/system/LetterCase.h"

namespace platform::sys {
namespace {

constexpr int kDemoDrives = mci::kCdAudioSlots;  // the demo fills the changer
constexpr int kDemoDiscs = 4;
// Probing the machine's drives takes a moment and the drive type query asks 26 times in a
// row, so the answer is kept for a little while.
constexpr auto kMachineProbeLifetime = std::chrono::seconds(2);

std::mutex tableMutex;
std::optional<std::vector<CdDrive>> overriddenDrives;
std::optional<std::vector<std::string>> overriddenDevices;

std::vector<std::string> MachineCdDevices() {
  static std::vector<std::string> found;
  static std::chrono::steady_clock::time_point probedAt;
  static bool probed = false;
  if (overriddenDevices) return *overriddenDevices;
  auto now = std::chrono::steady_clock::now();
  if (!probed || now - probedAt > kMachineProbeLifetime) {
    found = mci::FindCdDevices();
    probedAt = now;
    probed = true;
  }
  return found;
}

// The whole section in one read: the drive type query asks for the table once per letter.
std::vector<CdDrive> DrivesFromSystemIni() {
  std::vector<std::pair<std::string, std::string>> entries =
      profile::GetPrivateProfileSection(profile::kDrivesSection, profile::kSystemIni);
  std::vector<CdDrive> drives;
  // A letter is listed in [Drives] when its key is there, even with an empty value; when a
  // letter is listed twice, the first entry counts, as it does for every profile read.
  for (char letter = kFirstCdLetter; letter <= kLastCdLetter; ++letter) {
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [letter](const auto& e) { return IsDriveKey(e.first, letter); });
    if (entry == entries.end()) continue;
    const std::string& value = entry->second;
    CdDrive drive;
    drive.letter = letter;
    drive.medium = value;
    if (value.empty())
      drive.source = CdDrive::Source::Empty;
    else if (IsDevicePath(value))
      drive.source = CdDrive::Source::Device;
    else if (EndsWithNoCase(value, ".toc") || IsNeroImage(value))
      drive.source = CdDrive::Source::DiscImage;
    else
      drive.source = CdDrive::Source::CueSheet;
    drives.push_back(drive);
  }
  return drives;
}

std::vector<CdDrive> MachineDrives() {
  std::vector<CdDrive> drives;
  char letter = kFirstCdLetter;
  for (const std::string& device : MachineCdDevices()) {
    if (letter > kLastCdLetter) break;
    CdDrive drive;
    drive.letter = letter++;
    drive.source = CdDrive::Source::Device;
    drive.medium = device;
    drives.push_back(drive);
  }
  return drives;
}

std::vector<CdDrive> DemoChanger() {
  std::vector<CdDrive> drives;
  for (int i = 0; i < kDemoDrives; ++i) {
    CdDrive drive;
    drive.letter = static_cast<char>(kFirstCdLetter + i);
    drive.source = i < kDemoDiscs ? CdDrive::Source::Demo : CdDrive::Source::Empty;
    drive.demoDisc = i < kDemoDiscs ? i : -1;
    drives.push_back(drive);
  }
  return drives;
}

// A mount table escapes blanks and the like in paths as a backslash and three octal digits.
bool IsOctal(char c) { return c >= '0' && c <= '7'; }

std::string UnescapeMountField(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) && IsOctal(field[i + 2]) &&
        IsOctal(field[i + 3])) {
      out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

std::string Canonical(const std::string& path) {
  std::error_code error;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
  return error ? path : canonical.string();
}

}  // namespace

bool IsDriveKey(std::string_view key, char letter) { return key.size() == 1 && ToUpper(key[0]) == letter; }

bool IsDevicePath(std::string_view path) { return path.starts_with("/dev/"); }

bool IsNeroImage(std::string_view path) { return EndsWithNoCase(path, ".nrg"); }

std::vector<CdDrive> CdDrives() {
  std::lock_guard lock(tableMutex);
  if (overriddenDrives) return *overriddenDrives;
  std::vector<CdDrive> drives = DrivesFromSystemIni();
  if (drives.empty()) drives = MachineDrives();
  if (drives.empty()) drives = DemoChanger();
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

std::optional<std::string> FindMountPoint(std::string_view mountTable, std::string_view device) {
  std::string wanted = Canonical(std::string(device));
  std::istringstream lines{std::string(mountTable)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string source, target;
    if (!(fields >> source >> target)) continue;
    source = UnescapeMountField(source);
    if (source == device || Canonical(source) == wanted) return UnescapeMountField(target);
  }
  return std::nullopt;
}

std::vector<std::string> ListDriveRoot(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  std::vector<CdDrive> drives = CdDrives();
  auto drive =
      std::find_if(drives.begin(), drives.end(), [&](const CdDrive& d) { return d.letter == letter; });
  if (drive == drives.end() || drive->source != CdDrive::Source::Device) return {};
  std::ifstream mounts("/proc/mounts");
  std::stringstream table;
  table << mounts.rdbuf();
  std::optional<std::string> mountPoint = FindMountPoint(table.str(), drive->medium);
  if (!mountPoint) return {};
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(*mountPoint, error)) {
    std::string name = entry.path().filename().string();
    names.push_back(entry.is_directory(error) ? "[" + name + "]" : name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace testing {
void OverrideCdDrives(std::optional<std::vector<CdDrive>> drives) {
  std::lock_guard lock(tableMutex);
  overriddenDrives = std::move(drives);
}
void OverrideMachineCdDevices(std::optional<std::vector<std::string>> devices) {
  std::lock_guard lock(tableMutex);
  overriddenDevices = std::move(devices);
}
}  // namespace testing

}  // namespace platform::sys
