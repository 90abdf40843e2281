// SPDX-License-Identifier: GPL-3.0-or-later
// Positions on the current device: where a track starts, and where the device is now (the
// elapsed disc time, the track and the time inside it, and that track's length). The
// device is left in TMSF; an absolute reading switches to MSF for the one query.

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "device/DeviceErrors.h"

namespace tarvik {

using namespace platform::mci;
using device::QueryStatus;
using device::SetTimeFormat;

namespace {

constexpr char kSetMsfFailed[] = "Error ! Set MSF";
constexpr char kSetTmsfFailed[] = "Error ! Set TMSF";
constexpr char kReadMsfFailed[] = "Error ! Read Position MSF";
constexpr char kReadTmsfFailed[] = "Error ! Read Position TMSF";
constexpr char kReadTrackLengthFailed[] = "Error ! Read Current Track Length";

// A position reading that failed half-way leaves the device unusable for now.
int FailReading(PlayerWindow& window, std::string_view text) {
  device::ShowDebugText(window, text);
  State().transportState = TransportState::NotReady;
  return -1;
}

uint32_t TrackFlags(int byTrack) { return byTrack == kByTrack ? MCI_TRACK : 0; }

}  // namespace

int PlayerWindow::ReadTrackStartMsf(unsigned track, int byTrack) {
  int device = State().currentDevice;
  if (SetTimeFormat(device, MCI_FORMAT_MSF)) return FailReading(*this, kSetMsfFailed);
  uint32_t start = 0;
  if (QueryStatus(device, TrackFlags(byTrack), MCI_STATUS_POSITION, track, start))
    return FailReading(*this, kReadMsfFailed);
  if (SetTimeFormat(device, MCI_FORMAT_TMSF)) return FailReading(*this, kSetTmsfFailed);
  return static_cast<int>(start);
}

int PlayerWindow::ReadTrackStartTmsf(unsigned track, int byTrack) {
  int device = State().currentDevice;
  if (SetTimeFormat(device, MCI_FORMAT_TMSF)) return FailReading(*this, kSetTmsfFailed);
  uint32_t start = 0;
  if (QueryStatus(device, TrackFlags(byTrack), MCI_STATUS_POSITION, track, start))
    return FailReading(*this, kReadMsfFailed);
  return static_cast<int>(start);
}

int PlayerWindow::RefreshPosition() {
  PlayerState& state = State();
  int device = state.currentDevice;
  uint32_t position = 0;

  if (SetTimeFormat(device, MCI_FORMAT_MSF)) return FailReading(*this, kSetMsfFailed);
  if (QueryStatus(device, 0, MCI_STATUS_POSITION, 0, position)) return FailReading(*this, kReadMsfFailed);
  state.discMin = MCI_MSF_MINUTE(position);
  state.discSec = MCI_MSF_SECOND(position);

  if (SetTimeFormat(device, MCI_FORMAT_TMSF)) return FailReading(*this, kSetTmsfFailed);
  if (QueryStatus(device, 0, MCI_STATUS_POSITION, 0, position)) return FailReading(*this, kReadTmsfFailed);
  state.currentTrack = MCI_TMSF_TRACK(position);
  state.trackMin = MCI_TMSF_MINUTE(position);
  state.trackSec = MCI_TMSF_SECOND(position);

  uint32_t length = 0;
  if (QueryStatus(device, MCI_TRACK, MCI_STATUS_LENGTH, state.currentTrack, length))
    return FailReading(*this, kReadTrackLengthFailed);
  state.trackLenMin = static_cast<int>(MCI_MSF_MINUTE(length));
  state.trackLenSec = static_cast<int>(MCI_MSF_SECOND(length));
  return 0;
}

}  // namespace tarvik
