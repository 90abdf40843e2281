// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/DriveLetters.h"

#include <string>

#include "device/Slots.h"
#include "platform/system/DriveTable.h"

namespace tarvik::device {
namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = 'Z';

bool IsCdRom(char letter) {
  return platform::sys::GetDriveType(std::string{letter, ':'}) == platform::sys::DRIVE_CDROM;
}

}  // namespace

std::optional<int> SlotOfDriveLetter(char letter) {
  if (letter < kFirstLetter || letter > kLastLetter || !IsCdRom(letter)) return std::nullopt;
  int slot = 0;
  for (char before = kFirstLetter; before < letter; ++before)
    if (IsCdRom(before)) ++slot;
  if (slot >= kSlotCount) return std::nullopt;
  return slot;
}

std::optional<int> SlotOfDriveRoot(std::string_view root) {
  if (root.size() != 3 || root[1] != ':' || root[2] != '\\') return std::nullopt;
  return SlotOfDriveLetter(root[0]);
}

char DriveLetterOfSlot(int slot) {
  if (slot < 0) return '\0';
  int seen = 0;
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter)
    if (IsCdRom(letter) && seen++ == slot) return letter;
  return '\0';
}

}  // namespace tarvik::device
