// SPDX-License-Identifier: GPL-3.0-or-later
// The version box and its Help button.

#include "app/AboutDialog.h"

#include "app/ProgramTitle.h"
#include "app/Version.h"
#include "platform/system/HelpViewer.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Host.h"
#include "resources/dialogs/DialogTemplates.h"

namespace tarvik {
namespace {

namespace ids = resources::about;

}  // namespace

std::string VersionLine() { return "Version " + std::string(kVersion); }

std::string HelpFailedText(std::string_view file, std::string_view why) {
  return "Can not open the Help File " + std::string(file) + ": " + std::string(why) + ".";
}

int AboutDialog::DoModal() { return platform::ui::RunDialog(resources::AboutTemplate(), *this); }

bool AboutDialog::OnInitDialog(platform::ui::Dialog& dialog) {
  dialog.SetText(ids::kProgramName, kProgramTitle);
  dialog.SetText(ids::kBuildStamp, std::string(kBuildStamp));
  dialog.SetText(ids::kVersion, VersionLine());
  return true;
}

void AboutDialog::OnCommand(platform::ui::Dialog& dialog, int id) {
  if (id == ids::kHelp)
    ShowHelp(dialog);
  else
    DialogEvents::OnCommand(dialog, id);
}

void AboutDialog::ShowHelp(platform::ui::Dialog&) {
  platform::sys::HelpResult result = platform::sys::ShowHelpContents(kHelpFile);
  if (!result)
    platform::ui::CurrentHost().MessageBox(HelpFailedText(result.file, result.failure),
                                           platform::ui::MessageBoxButtons::Ok);
}

void RunAboutBox() {
  AboutDialog dialog;
  dialog.DoModal();
}

}  // namespace tarvik
