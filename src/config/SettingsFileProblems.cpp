// SPDX-License-Identifier: GPL-3.0-or-later
// The message about settings files that cannot be read whole or could not be written.

#include "config/SettingsFileProblems.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile/Profile.h"
#include "platform/ui/Host.h"

namespace tarvik {
namespace {

// "Cannot read PATH: REASON." for each file, then what that means for one file or several.
template <typename File>
std::string Told(const std::vector<File>& files, std::string_view cannot, std::string_view forOne,
                 std::string_view forSeveral) {
  if (files.empty()) return {};
  std::string text;
  for (const File& file : files) text += std::string(cannot) + " " + file.path + ": " + file.reason + ".\n";
  return text + std::string(files.size() == 1 ? forOne : forSeveral);
}

}  // namespace

void ReportSettingsFileProblems() {
  // Both lists are taken before the box shows: the ticks that run while it is open find
  // nothing more to tell.
  std::string unreadable =
      Told(platform::profile::TakeNewUnreadableFiles(), "Cannot read",
           "The player runs with its default settings and leaves that file as it is.",
           "The player runs with its default settings and leaves those files as they are.");
  std::string unwritten = Told(platform::profile::TakeNewUnwrittenFiles(), "Cannot write",
                               "What the player keeps in that file is not saved.",
                               "What the player keeps in those files is not saved.");
  if (unreadable.empty() && unwritten.empty()) return;
  std::string text = unreadable + (unreadable.empty() || unwritten.empty() ? "" : "\n") + unwritten;
  platform::ui::CurrentHost().MessageBox(text, platform::ui::MessageBoxButtons::Ok);
}

}  // namespace tarvik
