// SPDX-License-Identifier: GPL-3.0-or-later
// The message about settings files that cannot be read whole or could not be written.

#include "config/SettingsFileProblems.h"

#include <string>

#include "platform/profile/Profile.h"
#include "platform/ui/Host.h"

namespace tarvik {
namespace {

std::string UnreadablePart(const std::vector<platform::profile::UnreadableFile>& files) {
  if (files.empty()) return {};
  std::string text;
  for (const auto& file : files) text += "Cannot read " + file.path + ": " + file.reason + ".\n";
  text += files.size() == 1 ? "The player runs with its default settings and leaves that file as it is."
                            : "The player runs with its default settings and leaves those files as they are.";
  return text;
}

std::string UnwrittenPart(const std::vector<platform::profile::UnwrittenFile>& files) {
  if (files.empty()) return {};
  std::string text;
  for (const auto& file : files) text += "Cannot write " + file.path + ": " + file.reason + ".\n";
  text += files.size() == 1 ? "What the player keeps in that file is not saved."
                            : "What the player keeps in those files is not saved.";
  return text;
}

}  // namespace

void ReportSettingsFileProblems() {
  // Both lists are taken before the box shows: the ticks that run while it is open find
  // nothing more to tell.
  std::string unreadable = UnreadablePart(platform::profile::TakeNewUnreadableFiles());
  std::string unwritten = UnwrittenPart(platform::profile::TakeNewUnwrittenFiles());
  if (unreadable.empty() && unwritten.empty()) return;
  std::string text = unreadable + (unreadable.empty() || unwritten.empty() ? "" : "\n") + unwritten;
  platform::ui::CurrentHost().MessageBox(text, platform::ui::MessageBoxButtons::Ok);
}

}  // namespace tarvik
