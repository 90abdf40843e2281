// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser of the toolkit, run from the toolkit's loop so that the panel lives on
// while it is open.
#pragma once

#include "platform/ui/FileChooser.h"

namespace platform::ui {

class FltkFileChooser final : public FileChooser {
 public:
  std::optional<std::string> ChooseFile(const FileRequest& request) override;
};

}  // namespace platform::ui
