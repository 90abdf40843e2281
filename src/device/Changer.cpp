// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the current slot: selecting a slot's disc, reading it again after the door moved,
// and stepping through the changer with the disc buttons.

#include "device/Changer.h"

namespace tarvik {

namespace {

int Wrap(int slot, int count) { return ((slot % count) + count) % count; }

}  // namespace

bool Changer::HasTrack(unsigned track) const {
  // Measured from the first track, so a disc of no tracks has none and nothing overflows.
  return track >= firstTrack_ && track - firstTrack_ < trackCount_;
}

int Changer::SlotDevice(int slot) const {
  // 0, which no device has, for a slot outside the changer: a command to it fails like one to
  // a device that is not open.
  return InChanger(slot) ? deviceId_[static_cast<size_t>(slot)] : 0;
}

// Makes the slot current and reads its disc; a slot whose device cannot be used leaves the
// previous slot current.
DeviceResult Changer::MakeSlotCurrent(int slot) {
  if (!InChanger(slot)) return DeviceResult::Unusable;
  const int previousDisc = currentDisc_;
  const int previousDevice = currentDevice_;
  currentDisc_ = slot;
  currentDevice_ = SlotDevice(slot);
  DeviceResult result = OpenDisc();
  if (result == DeviceResult::Unusable) {
    currentDisc_ = previousDisc;
    currentDevice_ = previousDevice;
    return result;
  }
  deviceOpen_[static_cast<size_t>(slot)] = true;
  currentDevice_ = SlotDevice(slot);
  return result;
}

DeviceResult Changer::SelectDisc(int slot) {
  if (transport_ != TransportState::NotReady) Stop();
  return MakeSlotCurrent(slot);
}

DeviceResult Changer::ReloadDisc(int slot) {
  busy_ = true;
  DeviceResult result = MakeSlotCurrent(slot);
  busy_ = false;
  return result;
}

DeviceResult Changer::ChangeDisc(int direction) {
  if (driveCount_ < 2) return DeviceResult::Ok;
  if (view_) view_->ShowWaitCursor();

  const int step = direction == 0 ? -1 : 1;
  int slot = currentDisc_;
  for (int tried = 0; tried < driveCount_; ++tried) {
    slot = Wrap(slot + step, driveCount_);
    DeviceResult result = SelectDisc(slot);
    if (result == DeviceResult::NoDisc)
      return result;                        // an empty slot stays current, as the changer shows it
    if (result == DeviceResult::Ok) break;  // unusable or not ready slots are passed over
  }
  return DeviceResult::Ok;
}

}  // namespace tarvik
