// SPDX-License-Identifier: GPL-3.0-or-later
// Counting the CD-ROM drive letters, the inventory that opens every slot's device and finds
// the discs in them, and closing the slots' devices.

#include <algorithm>
#include <string>

#include "device/Changer.h"
#include "device/DeviceCommands.h"
#include "platform/system/DriveTable.h"

namespace tarvik {

namespace {
constexpr int kDriveLetterCount = 26;
}

void Changer::CountCdDrives(int& count, int& firstIndex) {
  count = 0;
  firstIndex = kNoDriveIndex;
  for (int letter = 0; letter < kDriveLetterCount; ++letter) {
    std::string root{static_cast<char>('A' + letter), ':'};
    if (platform::sys::GetDriveType(root) != platform::sys::DRIVE_CDROM) continue;
    ++count;
    firstIndex = std::min(firstIndex, letter);
  }
}

void Changer::CountDrives() { CountCdDrives(driveCount_, firstDriveIndex_); }

int Changer::CloseSlot(int slot) {
  if (!IsOpen(slot)) return 0;
  transport_ = TransportState::NotReady;
  currentDevice_ = SlotDevice(slot);
  if (device::SendPlain(currentDevice_, platform::mci::MCI_CLOSE)) return -1;
  deviceOpen_[static_cast<size_t>(slot)] = false;
  return 0;
}

void Changer::CloseAll() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    currentDevice_ = SlotDevice(slot);
    device::SendPlain(currentDevice_, platform::mci::MCI_CLOSE);
  }
}

void Changer::TakeInventory() {
  int count = 0;
  CountCdDrives(count, firstDriveIndex_);
  // The changer has six slots; further CD-ROM letters are not part of it.
  driveCount_ = std::min(count, kSlotCount);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    CloseSlot(slot);
    deviceOpen_[static_cast<size_t>(slot)] = false;
    awaitingDisc_[static_cast<size_t>(slot)] = false;
  }
  discsPresent_ = 0;
  busy_ = false;
  int firstPlayable = driveCount_;
  int firstOpened = driveCount_;

  for (int slot = 0; slot < driveCount_; ++slot) {
    transport_ = TransportState::Checking;
    currentDisc_ = slot;
    DeviceResult result = OpenDisc();
    awaitingDisc_[static_cast<size_t>(slot)] = result != DeviceResult::Unusable && result != DeviceResult::Ok;
    if (result != DeviceResult::Unusable) {
      deviceOpen_[static_cast<size_t>(slot)] = true;
      firstOpened = std::min(firstOpened, slot);
    }
    if (result == DeviceResult::Ok) {
      firstPlayable = std::min(firstPlayable, slot);
      ++discsPresent_;
    }
  }
  openDeviceCount_ = static_cast<int>(std::count(deviceOpen_.begin(), deviceOpen_.end(), true));

  if (firstPlayable < driveCount_) {
    currentDisc_ = firstPlayable;
    ReadMode();
  } else {
    // No disc to play: the lowest slot that opened is current (none when nothing opened), and
    // the checking pass is over.
    currentDisc_ = firstOpened;
    currentDevice_ = SlotDevice(firstOpened);
    transport_ = TransportState::NotReady;
  }
  busy_ = false;
}

// A drive reads its disc in its own time (a real drive spins up for seconds), so one may report
// its disc after the inventory looked at it. The disc then joins the inventory as if it had
// been there: it is counted, and its device is set to the track format that the all-disc list
// and the disc dialogs read it in. The current slot is read whole by its own road (a disc back
// under the covered LCD); a disc that leaves a slot stays counted, as in the inventory.
void Changer::AdmitLateDiscs() {
  for (int slot = 0; slot < driveCount_ && slot < kSlotCount; ++slot) {
    const auto index = static_cast<size_t>(slot);
    if (!awaitingDisc_[index] || !deviceOpen_[index] || ReadMediaPresent(slot) != 0) continue;
    if (slot != currentDisc_) {
      if (device::SetTimeFormat(SlotDevice(slot), platform::mci::MCI_FORMAT_TMSF)) continue;
      ++discsPresent_;
    }
    awaitingDisc_[index] = false;
  }
}

void Changer::RecountDiscs() {
  discsPresent_ = 0;
  for (int slot = driveCount_ - 1; slot >= 0; --slot) {
    if (slot >= kSlotCount) continue;
    if (IsOpen(slot) && ReadMediaPresent(slot) == 0) ++discsPresent_;
  }
}

}  // namespace tarvik
