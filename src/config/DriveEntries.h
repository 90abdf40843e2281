// SPDX-License-Identifier: GPL-3.0-or-later
// SYSTEM.INI [Drives]: which medium is in which drive letter, as the user puts images in.
#pragma once

#include <string>
#include <string_view>

namespace tarvik {

// Puts the medium (an image's path) on the line of the slot's drive. Where [Drives] does not
// list the drives yet (the drives found on the machine, or the demo changer), the table is
// first written out whole, so that every other drive keeps its letter and what is in it; a
// demo disc has no path to be written under, so its drive is then empty. False, with the
// reason in `failure`, when the slot has no drive or the file could not be written.
// What the slot's drive holds as SYSTEM.INI gives it (a device or image path), "" for none.
std::string DriveMedium(int slot);

bool WriteDriveMedium(int slot, std::string_view medium, std::string& failure);

}  // namespace tarvik
