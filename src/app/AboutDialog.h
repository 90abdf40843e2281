// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version box (template 100) that the "?" mark on the panel opens: the program's name,
// its version and, when the build names it, when it was built, and a Help button that opens the manual.

#include <string>
#include <string_view>

#include "platform/ui/Dialog.h"

namespace tarvik {

// The manual, installed beside the executable.
inline constexpr const char* kHelpFile = "manual.html";

class AboutDialog : public platform::ui::DialogEvents {
 public:
  int DoModal();

  bool OnInitDialog(platform::ui::Dialog& dialog) override;
  void OnCommand(platform::ui::Dialog& dialog, int id) override;
  // Opens the manual's contents; says so when it cannot.
  void ShowHelp(platform::ui::Dialog& owner);
};

// "Version 1.1.0": the project's version, as --version names it.
std::string VersionLine();

// The message when Help cannot show the manual: which file, and why.
std::string HelpFailedText(std::string_view file, std::string_view why);

// What the "?" mark opens; the caller waits until it is closed.
void RunAboutBox();

}  // namespace tarvik
