// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the current slot: selecting a slot's disc, reading it again after the door moved,
// and stepping through the changer with the disc buttons.

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"

namespace tarvik {

namespace {

// After a disc change the drive may need a moment before it reports a position; it is asked
// this many times before the player gives up and shows it as not ready.
constexpr int kPositionAttempts = 3;

// Makes the slot current and reads its disc; a slot whose device cannot be used leaves the
// previous slot current.
DeviceResult MakeSlotCurrent(PlayerWindow& window, int slot) {
  PlayerState& state = State();
  if (slot < 0 || slot >= kSlotCount) return DeviceResult::Unusable;
  const int previousDisc = state.currentDisc;
  const int previousDevice = state.currentDevice;
  state.currentDisc = slot;
  state.currentDevice = state.deviceId[slot];
  DeviceResult result = window.OpenDisc();
  if (result == DeviceResult::Unusable) {
    state.currentDisc = previousDisc;
    state.currentDevice = previousDevice;
    return result;
  }
  state.deviceOpen[slot] = true;
  state.currentDevice = state.deviceId[slot];
  return result;
}

int Wrap(int slot, int count) { return ((slot % count) + count) % count; }

}  // namespace

DeviceResult PlayerWindow::SelectDisc(int slot) {
  if (State().transportState != TransportState::NotReady) StopDevice();
  return MakeSlotCurrent(*this, slot);
}

DeviceResult PlayerWindow::ReloadDisc(int slot) {
  State().engineBusy = true;
  DeviceResult result = MakeSlotCurrent(*this, slot);
  State().engineBusy = false;
  return result;
}

DeviceResult PlayerWindow::ChangeDisc(int direction) {
  PlayerState& state = State();
  if (state.driveCount < 2) return DeviceResult::Ok;
  if (shell.iconState != IconState::MinimizedByPlayer) SetWaitCursor();

  const int step = direction == 0 ? -1 : 1;
  int slot = state.currentDisc;
  for (int tried = 0; tried < state.driveCount; ++tried) {
    slot = Wrap(slot + step, state.driveCount);
    DeviceResult result = SelectDisc(slot);
    if (result == DeviceResult::NoDisc)
      return result;                        // an empty slot stays current, as the changer shows it
    if (result == DeviceResult::Ok) break;  // unusable or not ready slots are passed over
  }

  for (int attempt = 0; attempt < kPositionAttempts; ++attempt) {
    if (SeekToPosition() != 0) break;  // the drive refuses the disc: asking again will not help
    if (RefreshPosition() == 0) return DeviceResult::Ok;
  }
  state.transportState = TransportState::NotReady;
  return DeviceResult::Ok;
}

}  // namespace tarvik
