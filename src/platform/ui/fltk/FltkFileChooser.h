// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's own file chooser through the toolkit's native chooser (the GTK dialog where
// the desktop has it, the toolkit's own otherwise).
#pragma once

#include "platform/ui/FileChooser.h"

namespace platform::ui {

class FltkFileChooser final : public FileChooser {
 public:
  std::optional<std::string> ChooseFile(const FileRequest& request) override;
};

}  // namespace platform::ui
