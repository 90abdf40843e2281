// SPDX-License-Identifier: GPL-3.0-or-later
// tarvik: an audio-CD player whose one window is the front panel of a hi-fi CD changer.

#include <cstdio>
#include <string>

#include "app/PlayerApp.h"
#include "app/Usage.h"
#include "config/ProfileFile.h"
#include "platform/system/CommandName.h"
#include "platform/system/StandardStreams.h"
#include "platform/ui/DialogHost.h"
#include "platform/ui/Resources.h"
#include "platform/ui/fltk/FltkDialog.h"
#include "platform/ui/fltk/FltkHost.h"
#include "resources/ResourceTable.h"

int main(int argc, char** argv) {
  // Before anything opens a file, so that no display connection or image takes 0, 1 or 2.
  platform::sys::OpenClosedStandardStreams();
  const std::string command = platform::sys::CommandName(argc > 0 ? argv[0] : nullptr);
  const tarvik::TerminalRequest request = tarvik::ReadTerminalRequest(argc > 1 ? argv[1] : "");
  if (request == tarvik::TerminalRequest::Refused) {
    std::fputs(tarvik::RefusalText(command, argv[1]).c_str(), stderr);
    return tarvik::kUsageErrorStatus;
  }
  if (request != tarvik::TerminalRequest::None) return tarvik::AnswerTerminalRequest(request, command);
  if (!platform::ui::FltkHost::DisplayAvailable()) {
    std::fprintf(stderr,
                 "tarvik: there is no display to open the player's window on (DISPLAY is not set, or\n"
                 "its display cannot be opened).\n"
                 "Run it on a desktop, or on a virtual display (Debian package xvfb): xvfb-run -a %s\n",
                 command.c_str());
    return 1;
  }
  tarvik::SetProfileFileFromProgram(argv[0]);
  platform::ui::InstallResources(&tarvik::resources::Table());

  // The command line as one text, as the program would receive it after its own name.
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) commandLine += ' ';
    commandLine += argv[i];
  }

  // The windows' class is the program's name, which the desktop entry's StartupWMClass names.
  platform::ui::FltkHost host(tarvik::kProgramName.data());
  platform::ui::FltkDialogRunner dialogs;
  platform::ui::InstallDialogRunner(&dialogs);
  tarvik::PlayerApp app;
  if (argc > 1) app.SetImageArgument(tarvik::ImageArgument(argv[1]));
  app.InitInstance(commandLine);
  int status = app.ExitInstance();
  if (platform::ui::FltkHost::DisplayLost()) {
    // The player closed as usual, its files put back; the session still learns it failed.
    std::fputs("tarvik: the connection to the display was lost\n", stderr);
    return 1;
  }
  return status;
}
