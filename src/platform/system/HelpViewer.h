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

// What became of a request to show a help file.
struct HelpResult {
  bool shown = false;
  std::string file;     // the file's full path, or its name when it was not found
  std::string failure;  // why it was not shown, in words for a message box; empty when it was
  explicit operator bool() const { return shown; }
};

// Shows the help file's contents in the desktop's viewer. Waits a moment (a second at most)
// for the viewer's verdict, so that a viewer that finds nothing to show the file with
// (xdg-open without a browser) is a failure too; a viewer still running then counts as
// shown. Fails when the file is not found or the viewer cannot be started or fails.
HelpResult ShowHelpContents(std::string_view helpFile);

namespace testing {
// Replaces the folders searched (empty: the real ones again).
void SetHelpFolders(std::vector<std::filesystem::path> folders);
// Replaces the viewer program, a name looked up in PATH or a path (empty: xdg-open again).
void SetHelpViewer(std::string program);
}  // namespace testing

}  // namespace platform::sys
