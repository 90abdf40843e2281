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
  }
  state.discsPresent = 0;
  state.engineBusy = false;
  int firstPlayable = state.driveCount;
  int firstOpened = state.driveCount;

  for (int slot = 0; slot < state.driveCount; ++slot) {
    state.transportState = TransportState::Checking;
    state.currentDisc = slot;
    DeviceResult result = OpenDisc();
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

}  // namespace tarvik
