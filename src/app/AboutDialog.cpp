// SPDX-License-Identifier: GPL-3.0-or-later
// The version box and its Help button.

#include "app/AboutDialog.h"

#include "app/ProgramTitle.h"
#include "platform/system/HelpViewer.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Host.h"
#include "resources/dialogs/DialogTemplates.h"

namespace tarvik {
namespace {

namespace ids = resources::about;

constexpr const char* kVersionText = "Version 1.00";

}  // namespace

std::string BuildStamp() { return std::string("Compiled on ") + __DATE__ + " at " + __TIME__; }

int AboutDialog::DoModal() { return platform::ui::RunDialog(resources::AboutTemplate(), *this); }

bool AboutDialog::OnInitDialog(platform::ui::Dialog& dialog) {
  dialog.SetText(ids::kProgramName, kProgramTitle);
  dialog.SetText(ids::kBuildStamp, BuildStamp());
  dialog.SetText(ids::kVersion, kVersionText);
  return true;
}

void AboutDialog::OnCommand(platform::ui::Dialog& dialog, int id) {
  if (id == ids::kHelp)
    ShowHelp(dialog);
  else
    DialogEvents::OnCommand(dialog, id);
}

void AboutDialog::ShowHelp(platform::ui::Dialog&) {
  if (!platform::sys::ShowHelpContents(kHelpFile))
    platform::ui::CurrentHost().MessageBox(kHelpFailed, platform::ui::MessageBoxButtons::Ok);
}

void RunAboutBox() {
  AboutDialog dialog;
  dialog.DoModal();
}

}  // namespace tarvik
