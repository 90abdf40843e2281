// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version box (template 100) that the "?" mark on the panel opens: the program's name,
// its version and when it was built, and a Help button that opens the manual.

#include <string>

#include "platform/ui/Dialog.h"

namespace tarvik {

// The manual, installed beside the executable.
inline constexpr const char* kHelpFile = "manual.html";
inline constexpr const char* kHelpFailed = "Can not open a Help File(qorvane.hel)... ";

class AboutDialog : public platform::ui::DialogEvents {
 public:
  int DoModal();

  bool OnInitDialog(platform::ui::Dialog& dialog) override;
  void OnCommand(platform::ui::Dialog& dialog, int id) override;
  // Opens the manual's contents; says so when it cannot.
  void ShowHelp(platform::ui::Dialog& owner);
};

// "Compiled on Jun 10 1996 at 14:06:09", from this build's own date and time.
std::string BuildStamp();

// What the "?" mark opens; the caller waits until it is closed.
void RunAboutBox();

}  // namespace tarvik
