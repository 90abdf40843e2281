// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file chooser, asked for one existing file to open. The host installs the
// chooser at start: the desktop's own in the program, a scripted one in the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct FileRequest {
  std::string title;
  std::string filterName;             // "CD images", shown beside the patterns
  std::vector<std::string> patterns;  // "*.cue", matched without regard to case
  std::string folder;                 // where the chooser opens; its own choice when empty
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The chosen file's path, or nothing when the user cancelled. Modal: the main window's
  // timers keep ticking while it is open.
  virtual std::optional<std::string> ChooseFile(const FileRequest& request) = 0;
};

// Installs the chooser that ChooseFileToOpen uses (not owned); null removes it.
void InstallFileChooser(FileChooser* chooser);

// Nothing when no chooser is installed.
std::optional<std::string> ChooseFileToOpen(const FileRequest& request);

}  // namespace platform::ui
