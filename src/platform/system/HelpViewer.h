// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help viewer: the player's manual is an HTML file installed beside the executable (or in
// the install's documentation folder), opened with the desktop's viewer, xdg-open, started
// directly without a shell so that no character of a path is ever interpreted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::sys {

// Where help files are looked for, in order: the executable's folder, then
// ../share/doc/tarvik beside it (the layout of an installed copy).
std::vector<std::filesystem::path> HelpFolders();

// The first help file of that name in the help folders, or nothing.
std::optional<std::filesystem::path> FindHelpFile(std::string_view name);

// Shows the help file's contents in the desktop's viewer. Returns at once, without waiting
// for the viewer; false when the file is not found or the viewer cannot be started.
bool ShowHelpContents(std::string_view helpFile);

namespace testing {
// Replaces the folders searched (empty: the real ones again).
void SetHelpFolders(std::vector<std::filesystem::path> folders);
// Replaces the viewer program, a name looked up in PATH or a path (empty: xdg-open again).
void SetHelpViewer(std::string program);
}  // namespace testing

}  // namespace platform::sys
