// SPDX-License-Identifier: GPL-3.0-or-later
// The status readings of a slot's device: its mode, whether a disc is in it, the number of
// tracks, where the disc starts, how long it is, and which tracks hold data.

#include "device/Changer.h"
#include "device/DeviceCommands.h"
#include "platform/mci/DiscToc.h"

namespace tarvik {

using namespace platform::mci;
using device::QueryStatus;
using device::SetTimeFormat;

namespace {

TransportState TransportStateForMode(uint32_t mode, TransportState previous) {
  switch (mode) {
    case MCI_MODE_STOP:  // a paused drive reports stop
      return previous == TransportState::Paused ? TransportState::Paused : TransportState::Stopped;
    case MCI_MODE_PLAY: return TransportState::Playing;
    case MCI_MODE_PAUSE: return TransportState::Paused;
    default: return TransportState::NotReady;  // not ready, seeking, door open, recording
  }
}

}  // namespace

int Changer::ReadMode() {
  currentDevice_ = SlotDevice(currentDisc_);
  uint32_t mode = 0;
  if (MCIERROR error = QueryStatus(currentDevice_, 0, MCI_STATUS_MODE, 0, mode)) {
    ShowDriverFailure(error, "Can not read MODE ...");
    mode = MCI_MODE_NOT_READY;  // a drive that cannot tell its mode is of no use until it can
  }
  transport_ = TransportStateForMode(mode, transport_);
  return static_cast<int>(mode);
}

int Changer::ReadMediaPresent(int slot) {
  uint32_t present = 0;
  if (QueryStatus(SlotDevice(slot), 0, MCI_STATUS_MEDIA_PRESENT, 0, present)) {
    ShowDebugText("Can not read Media Present...");
    return -1;
  }
  return present ? 0 : -2;
}

bool Changer::SlotHoldsDisc(int slot) { return IsOpen(slot) && ReadMediaPresent(slot) == 0; }

int Changer::ReadTrackCount(int slot) {
  uint32_t count = 0;
  if (QueryStatus(SlotDevice(slot), 0, MCI_STATUS_NUMBER_OF_TRACKS, 0, count)) {
    ShowDebugText("Can not read Number of Disc...");
    return -1;
  }
  return static_cast<int>(count);
}

int Changer::ReadStartPosition(int slot) {
  uint32_t start = 0;
  // A start whose first byte is no track number was not given in TMSF: the device was left in
  // another time format when setting it back failed, and its tracks would be read as track 0.
  uint32_t firstTrack = 0;
  if (QueryStatus(SlotDevice(slot), MCI_STATUS_START, MCI_STATUS_POSITION, 0, start) ||
      (firstTrack = MCI_TMSF_TRACK(start)) < 1 ||
      firstTrack > static_cast<uint32_t>(platform::mci::kMaxTracks)) {
    ShowDebugText("Can not read start Position of current track");
    return -1;
  }
  return static_cast<int>(start);
}

bool Changer::IsDataTrack(int slot, unsigned track) {
  uint32_t type = MCI_CDA_TRACK_AUDIO;
  if (QueryStatus(SlotDevice(slot), MCI_TRACK, MCI_CDA_STATUS_TYPE_TRACK, track, type)) return false;
  return type == MCI_CDA_TRACK_OTHER;
}

int Changer::ReadDiscLength() {
  currentDevice_ = SlotDevice(currentDisc_);
  if (SetTimeFormat(currentDevice_, MCI_FORMAT_TMSF)) {
    ShowDebugText("Error ! Set TMSF");
    transport_ = TransportState::NotReady;
    return -1;
  }
  uint32_t length = 0;
  if (MCIERROR error = QueryStatus(currentDevice_, MCI_STATUS_START, MCI_STATUS_LENGTH, 0, length)) {
    ShowDriverFailure(error, "Can not read Total MS...");
    return -4;
  }
  return static_cast<int>(length);
}

std::optional<device::MsfTime> Changer::MeasureDisc() {
  int length = ReadDiscLength();
  if (length < 0) return std::nullopt;
  device::MsfTime packed = device::UnpackMsf(static_cast<uint32_t>(length));
  discLength_ = {packed.minutes, packed.seconds, 0};
  return discLength_;
}

bool Changer::DoorIsOpen() { return ReadMode() == static_cast<int>(MCI_MODE_OPEN); }

}  // namespace tarvik
