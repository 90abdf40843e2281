// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the disc in the current slot: open the slot's device when it is not open yet, check
// that a disc is in it and ready to play, and take its first track, track count, length and
// the elapsed time of a disc that is already playing.

#include <string>

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "device/DeviceErrors.h"

namespace tarvik {

using namespace platform::mci;
using device::QueryCapability;
using device::QueryStatus;
using device::SetTimeFormat;

namespace {

// A query that failed: the driver's text always, the command's name for "/debug".
DeviceResult FailQuery(PlayerWindow& window, MCIERROR error, std::string_view debugText) {
  device::ShowDriverFailure(window, error, debugText);
  return DeviceResult::QueryFailed;
}

// The drive gave a clear answer: a failure after it is news again.
DeviceResult Answered(int slot, DeviceResult result) {
  device::ForgetDriverFailure(slot);
  return result;
}

// Opens the device of a slot under its own device type, "cdaudio0" to "cdaudio5".
bool OpenSlotDevice(int slot) {
  const std::string deviceType = std::string(platform::mci::kCdAudioType) + std::to_string(slot);
  MCI_OPEN_PARMS params;
  params.lpstrDeviceType = deviceType.c_str();
  if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, &params)) return false;
  State().deviceId[slot] = static_cast<int8_t>(params.wDeviceID);
  return true;
}

// The elapsed time from the start of the disc, read as an absolute position.
MCIERROR ReadElapsedDiscTime(int device) {
  PlayerState& state = State();
  uint32_t position = 0;
  if (MCIERROR error = SetTimeFormat(device, MCI_FORMAT_MSF)) return error;
  if (MCIERROR error = QueryStatus(device, 0, MCI_STATUS_POSITION, 0, position)) return error;
  if (MCIERROR error = SetTimeFormat(device, MCI_FORMAT_TMSF)) return error;
  state.discMin = MCI_MSF_MINUTE(position);
  state.discSec = MCI_MSF_SECOND(position);
  return 0;
}

// A data track is never played, so a disc that begins with one (a mixed-mode CD) is shown
// from its first sound track, where PLAY starts and TRACK UP and DOWN count from.
void ShowFirstSoundTrack(PlayerWindow& window, int slot, unsigned trackCount) {
  PlayerState& state = State();
  const unsigned last = state.currentTrack + trackCount - 1;
  unsigned track = state.currentTrack;
  while (track < last && window.IsDataTrack(slot, track)) ++track;
  if (track == state.currentTrack || window.IsDataTrack(slot, track)) return;
  state.currentTrack = track;
  window.MeasureTrack(track);
}

}  // namespace

DeviceResult PlayerWindow::OpenDisc() {
  PlayerState& state = State();
  const int slot = state.currentDisc;
  if (state.transportState != TransportState::Checking) state.transportState = TransportState::NotReady;
  if (slot < 0 || slot >= kSlotCount) return DeviceResult::Unusable;

  if (!state.deviceOpen[slot] && !OpenSlotDevice(slot)) return DeviceResult::Unusable;
  state.currentDevice = state.deviceId[slot];
  const int id = state.currentDevice;

  uint32_t present = 0;
  if (MCIERROR error = QueryStatus(id, 0, MCI_STATUS_MEDIA_PRESENT, 0, present)) {
    device::ShowDriverFailure(*this, error, "Can not read Media Present...");
    return DeviceResult::NoDisc;  // a drive that cannot say whether it holds a disc is treated as empty
  }
  if (!present) return Answered(slot, DeviceResult::NoDisc);

  ReadMode();
  if (state.transportState == TransportState::NotReady) return Answered(slot, DeviceResult::NotReady);

  uint32_t canPlay = 0;
  if (MCIERROR error = QueryCapability(id, MCI_GETDEVCAPS_CAN_PLAY, canPlay))
    return FailQuery(*this, error, "Capability:NOT CAN PLAY ...");
  if (!canPlay) return DeviceResult::Unusable;

  if (MCIERROR error = SetTimeFormat(id, MCI_FORMAT_TMSF)) return FailQuery(*this, error, "Can not set TMSF");

  // A disc whose start or track count cannot be read cannot be played from either.
  int discStart = ReadStartPosition(slot);
  if (discStart < 0) return DeviceResult::QueryFailed;
  state.currentTrack = MCI_TMSF_TRACK(static_cast<uint32_t>(discStart));
  state.firstTrack = state.currentTrack;
  state.trackMin = MCI_TMSF_MINUTE(static_cast<uint32_t>(discStart));
  state.trackSec = MCI_TMSF_SECOND(static_cast<uint32_t>(discStart));
  MeasureTrack(state.currentTrack);
  int trackCount = ReadTrackCount(slot);
  state.trackCount = trackCount < 0 ? 0u : static_cast<uint32_t>(trackCount);
  if (trackCount < 0) return DeviceResult::QueryFailed;
  ShowFirstSoundTrack(*this, slot, static_cast<unsigned>(trackCount));

  if (state.modes.Program() == ProgramMode::Off && state.modes.Shuffle() == ShuffleMode::Off &&
      state.modes.Scope() == DiscScope::CurrentDisc) {
    state.playCount = BuildDiscOrder();
    // The next entry of the last disc's list may lie beyond this disc's: start at its top.
    if (state.playIndex > state.playCount) state.playIndex = 0;
  }

  uint32_t length = 0;
  if (MCIERROR error = QueryStatus(id, MCI_STATUS_START, MCI_STATUS_LENGTH, 0, length))
    return FailQuery(*this, error, "Can not read Total MS...");
  state.discLengthMin = static_cast<int>(MCI_MSF_MINUTE(length));
  state.discLengthSec = static_cast<int>(MCI_MSF_SECOND(length));

  if (state.transportState == TransportState::Stopped) {
    state.discMin = 0;
    state.discSec = 0;
    return Answered(slot, DeviceResult::Ok);
  }
  if (MCIERROR error = ReadElapsedDiscTime(id)) {
    state.transportState = TransportState::NotReady;
    return FailQuery(*this, error, "Can not read elapsed tiem from top disc...");
  }
  return Answered(slot, DeviceResult::Ok);
}

}  // namespace tarvik
