// SPDX-License-Identifier: GPL-3.0-or-later
// The installed file chooser.

#include "platform/ui/FileChooser.h"

namespace platform::ui {
namespace {
FileChooser* installed = nullptr;
}

void InstallFileChooser(FileChooser* chooser) { installed = chooser; }

std::optional<std::string> ChooseFileToOpen(const FileRequest& request) {
  if (!installed) return std::nullopt;
  return installed->ChooseFile(request);
}

}  // namespace platform::ui
