// SPDX-License-Identifier: GPL-3.0-or-later
// The message about settings files that cannot be read whole.

#include "config/UnreadableSettings.h"

#include <string>

#include "platform/profile/Profile.h"
#include "platform/ui/Host.h"

namespace tarvik {

// Gathers the whole batch into one text, a line per file with its path and reason and then a
// closing sentence, and shows it in a single box.
void ReportUnreadableSettings() {
  std::vector<platform::profile::UnreadableFile> files = platform::profile::TakeNewUnreadableFiles();
  if (files.empty()) return;
  std::string text;
  for (const auto& file : files) text += "Cannot read " + file.path + ": " + file.reason + ".\n";
  // The list is not empty here, so any size but 1 means several files.
  text += files.size() == 1 ? "The player runs with its default settings and leaves that file as it is."
                            : "The player runs with its default settings and leaves those files as they are.";
  platform::ui::CurrentHost().MessageBox(text, platform::ui::MessageBoxButtons::Ok);
}

}  // namespace tarvik
