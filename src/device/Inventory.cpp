// SPDX-License-Identifier: GPL-3.0-or-later
// The changer's slots: the CD-ROM drive letters, the inventory that opens every slot's device
// and finds the discs in them, and closing a slot's device.

#include <algorithm>
#include <string>

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "platform/system/DriveTable.h"

namespace tarvik {

namespace {
constexpr int kDriveLetterCount = 26;
}

void PlayerWindow::CountCdDrives(int& count, int& firstIndex) {
  count = 0;
  firstIndex = kNoDriveIndex;
  for (int letter = 0; letter < kDriveLetterCount; ++letter) {
    std::string root{static_cast<char>('A' + letter), ':'};
    if (platform::sys::GetDriveType(root) != platform::sys::DRIVE_CDROM) continue;
    ++count;
    firstIndex = std::min(firstIndex, letter);
  }
}

int PlayerWindow::CloseSlot(int slot) {
  PlayerState& state = State();
  if (slot < 0 || slot >= kSlotCount || !state.deviceOpen[slot]) return 0;
  state.transportState = TransportState::NotReady;
  state.currentDevice = state.deviceId[slot];
  if (device::SendPlain(state.currentDevice, platform::mci::MCI_CLOSE)) return -1;
  state.deviceOpen[slot] = false;
  return 0;
}

void PlayerWindow::TakeInventory() {
  PlayerState& state = State();
  int count = 0;
  CountCdDrives(count, state.firstDriveIndex);
  // The changer has six slots; further CD-ROM letters are not part of it.
  state.driveCount = std::min(count, kSlotCount);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    CloseSlot(slot);
    state.deviceOpen[slot] = false;
    state.awaitingDisc[slot] = false;
  }
  state.discsPresent = 0;
  state.engineBusy = false;
  int firstPlayable = state.driveCount;
  int firstOpened = state.driveCount;

  for (int slot = 0; slot < state.driveCount; ++slot) {
    state.transportState = TransportState::Checking;
    state.currentDisc = slot;
    DeviceResult result = OpenDisc();
    state.awaitingDisc[slot] = result != DeviceResult::Unusable && result != DeviceResult::Ok;
    if (result != DeviceResult::Unusable) {
      state.deviceOpen[slot] = true;
      firstOpened = std::min(firstOpened, slot);
    }
    if (result == DeviceResult::Ok) {
      firstPlayable = std::min(firstPlayable, slot);
      ++state.discsPresent;
    }
  }
  state.openDeviceCount =
      static_cast<int>(std::count(state.deviceOpen.begin(), state.deviceOpen.end(), true));

  if (firstPlayable < state.driveCount) {
    state.currentDisc = firstPlayable;
    ReadMode();
  } else {
    // No disc to play: the lowest slot that opened is current (none when nothing opened), and
    // the checking pass is over.
    state.currentDisc = firstOpened;
    state.currentDevice = device::SlotDevice(firstOpened);
    state.transportState = TransportState::NotReady;
  }
  state.engineBusy = false;
}

// A drive reads its disc in its own time (a real drive spins up for seconds), so one may report
// its disc after the inventory looked at it. The disc then joins the inventory as if it had
// been there: it is counted, and its device is set to the track format that the all-disc list
// and the disc dialogs read it in. The current slot is read whole by its own road (a disc back
// under the covered LCD); a disc that leaves a slot stays counted, as in the inventory.
void PlayerWindow::AdmitLateDiscs() {
  PlayerState& state = State();
  for (int slot = 0; slot < state.driveCount && slot < kSlotCount; ++slot) {
    if (!state.awaitingDisc[slot] || !state.deviceOpen[slot] || ReadMediaPresent(slot) != 0) continue;
    if (slot != state.currentDisc) {
      if (device::SetTimeFormat(device::SlotDevice(slot), platform::mci::MCI_FORMAT_TMSF)) continue;
      ++state.discsPresent;
    }
    state.awaitingDisc[slot] = false;
  }
}

}  // namespace tarvik
