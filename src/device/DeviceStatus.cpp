// SPDX-License-Identifier: GPL-3.0-or-later
// The status readings of a slot's device: its mode, whether a disc is in it, the number of
// tracks, where the disc starts, how long it is, and which tracks hold data.

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "device/DeviceErrors.h"
#include "platform/mci/DiscToc.h"

namespace tarvik {

using namespace platform::mci;
using device::QueryStatus;
using device::SetTimeFormat;
using device::ShowDebugText;
using device::ShowDriverFailure;
using device::SlotDevice;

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

int PlayerWindow::ReadMode() {
  PlayerState& state = State();
  state.currentDevice = SlotDevice(state.currentDisc);
  uint32_t mode = 0;
  if (MCIERROR error = QueryStatus(state.currentDevice, 0, MCI_STATUS_MODE, 0, mode)) {
    ShowDriverFailure(*this, error, "Can not read MODE ...");
    mode = MCI_MODE_NOT_READY;  // a drive that cannot tell its mode is of no use until it can
  }
  state.transportState = TransportStateForMode(mode, state.transportState);
  return static_cast<int>(mode);
}

int PlayerWindow::ReadMediaPresent(int slot) {
  uint32_t present = 0;
  if (QueryStatus(SlotDevice(slot), 0, MCI_STATUS_MEDIA_PRESENT, 0, present)) {
    ShowDebugText(*this, "Can not read Media Present...");
    return -1;
  }
  return present ? 0 : -2;
}

bool PlayerWindow::SlotHoldsDisc(int slot) {
  return slot >= 0 && slot < kSlotCount && State().deviceOpen[static_cast<size_t>(slot)] &&
         ReadMediaPresent(slot) == 0;
}

int PlayerWindow::ReadTrackCount(int slot) {
  uint32_t count = 0;
  if (QueryStatus(SlotDevice(slot), 0, MCI_STATUS_NUMBER_OF_TRACKS, 0, count)) {
    ShowDebugText(*this, "Can not read Number of Disc...");
    return -1;
  }
  return static_cast<int>(count);
}

int PlayerWindow::ReadStartPosition(int slot) {
  uint32_t start = 0;
  // A start whose first byte is no track number was not given in TMSF: the device was left in
  // another time format when setting it back failed, and its tracks would be read as track 0.
  uint32_t firstTrack = 0;
  if (QueryStatus(SlotDevice(slot), MCI_STATUS_START, MCI_STATUS_POSITION, 0, start) ||
      (firstTrack = MCI_TMSF_TRACK(start)) < 1 ||
      firstTrack > static_cast<uint32_t>(platform::mci::kMaxTracks)) {
    ShowDebugText(*this, "Can not read start Position of current track");
    return -1;
  }
  return static_cast<int>(start);
}

bool PlayerWindow::IsDataTrack(int slot, unsigned track) {
  uint32_t type = MCI_CDA_TRACK_AUDIO;
  if (QueryStatus(SlotDevice(slot), MCI_TRACK, MCI_CDA_STATUS_TYPE_TRACK, track, type)) return false;
  return type == MCI_CDA_TRACK_OTHER;
}

int PlayerWindow::ReadDiscLength() {
  PlayerState& state = State();
  state.currentDevice = SlotDevice(state.currentDisc);
  if (SetTimeFormat(state.currentDevice, MCI_FORMAT_TMSF)) {
    ShowDebugText(*this, "Error ! Set TMSF");
    state.transportState = TransportState::NotReady;
    return -1;
  }
  uint32_t length = 0;
  if (MCIERROR error = QueryStatus(state.currentDevice, MCI_STATUS_START, MCI_STATUS_LENGTH, 0, length)) {
    ShowDriverFailure(*this, error, "Can not read Total MS...");
    return -4;
  }
  return static_cast<int>(length);
}

}  // namespace tarvik
