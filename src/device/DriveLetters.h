// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changer's slots against the drive letters. The slots are the CD-ROM letters in order,
// whatever letters lie between them: with CD-ROM drives D, F and H, slot 0 is D, slot 1 F and
// slot 2 H.

#include <optional>
#include <string_view>

namespace tarvik::device {

// The slot of the CD-ROM drive with this (capital) letter; none when the letter is no
// CD-ROM drive or one beyond the changer's slots.
std::optional<int> SlotOfDriveLetter(char letter);

// The slot of a drive named by its root, "F:\"; none for any other text.
std::optional<int> SlotOfDriveRoot(std::string_view root);

// The letter of a slot's drive, '\0' when the slot has none.
char DriveLetterOfSlot(int slot);

}  // namespace tarvik::device
