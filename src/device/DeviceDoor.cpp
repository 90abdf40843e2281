// SPDX-License-Identifier: GPL-3.0-or-later
// The door of the current slot: Eject opens it, and closes it again when it is open; the
// disc that is then in the slot is read afresh.

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"

namespace tarvik {

using namespace platform::mci;

void PlayerWindow::EjectOrLoad() {
  PlayerState& state = State();
  state.autoPlay = false;
  int mode = ReadMode();
  state.transportState = TransportState::NotReady;

  MCI_SET_PARMS params;
  uint32_t door = mode == static_cast<int>(MCI_MODE_OPEN) ? MCI_SET_DOOR_CLOSED : MCI_SET_DOOR_OPEN;
  if (device::Send(state.currentDevice, MCI_SET, door, &params)) {
    Beep();
    return;
  }

  EnableControls(0);
  ReadMode();
  ModeReset();
  engine.trackEntryState = TrackEntryState::None;
  ReloadDisc(state.currentDisc);
}

}  // namespace tarvik
