// SPDX-License-Identifier: GPL-3.0-or-later
// An image put into the current drive the way a user does it by hand: the door opened with
// EJECT, the drive's line of SYSTEM.INI [Drives] changed, and the door closed with EJECT
// again, so that the drive reads its new medium and the panel follows as after the clicks.

#include <string>

#include "app/PlayerWindow.h"
#include "config/DriveEntries.h"

namespace tarvik {
namespace {
constexpr std::string_view kNotWritten = "The image could not be put in the drive: ";
}

int PlayerWindow::PutImageInDrive(const std::string& path, bool closeDoor) {
  bool driveReady = !shell.startupPending && changer_.IsOpen(changer_.CurrentDisc()) && buttons.ejectEnabled;
  if (!driveReady) {
    Beep();
    return -1;
  }
  if (!changer_.DoorIsOpen()) {
    PressEject();
    if (!changer_.DoorIsOpen()) return -1;  // the door stayed shut; EJECT has said why
  }
  std::string failure;
  bool written = WriteDriveMedium(changer_.CurrentDisc(), path, failure);
  if (!written) ShowMessage(std::string(kNotWritten) + failure);
  // Closed even when the line could not be written: the disc that was in comes back.
  if (closeDoor) PressEject();
  return written ? 0 : -1;
}

}  // namespace tarvik
