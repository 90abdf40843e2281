// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders only this user controls: the settings folder and the runtime folder the locks live
// in. Anyone else who could write to such a folder, or who made a link on the way to it,
// could plant the files the player reads and the links it writes through, or a lock that
// keeps it from starting.

#include <filesystem>
#include <string>

namespace platform::sys {

// Why the folder must not be used, in words for a message box ("it belongs to another
// user"); empty when it is fine. Every link on the way to it must be ours (or the system's),
// and the folder itself ours and closed to other users' writes.
std::string PrivateFolderProblem(const std::filesystem::path& folder);

}  // namespace platform::sys
