// SPDX-License-Identifier: GPL-3.0-or-later
// An image put into the current drive the way a user does it by hand: the door opened with
// EJECT, the drive's line of SYSTEM.INI [Drives] changed, and the door closed with EJECT
// again, so that the drive reads its new medium and the panel follows as after the clicks.

#include <string>

#include "app/PlayerWindow.h"
#include "config/DriveEntries.h"
#include "platform/mci/Mci.h"

namespace tarvik {
namespace {
constexpr std::string_view kNotWritten = "The image could not be put in the drive: ";
}

bool PlayerWindow::DoorIsOpen() { return ReadMode() == static_cast<int>(platform::mci::MCI_MODE_OPEN); }

int PlayerWindow::PutImageInDrive(const std::string& path, bool closeDoor) {
  PlayerState& state = State();
  bool driveReady = !shell.startupPending && state.currentDisc >= 0 && state.currentDisc < kSlotCount &&
                    state.deviceOpen[state.currentDisc] && buttons.ejectEnabled;
  if (!driveReady) {
    Beep();
    return -1;
  }
  if (!DoorIsOpen()) {
    PressEject();
    if (!DoorIsOpen()) return -1;  // the door stayed shut; EJECT has said why
  }
  std::string failure;
  bool written = WriteDriveMedium(state.currentDisc, path, failure);
  if (!written) ShowMessage(std::string(kNotWritten) + failure);
  // Closed even when the line could not be written: the disc that was in comes back.
  if (closeDoor) PressEject();
  return written ? 0 : -1;
}

}  // namespace tarvik
