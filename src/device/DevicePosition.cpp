// SPDX-License-Identifier: GPL-3.0-or-later
// Positions on the current device: where a track starts, and where the device is now (the
// elapsed disc time, the track and the time inside it, and that track's length). The
// device is left in TMSF; an absolute reading switches to MSF for the one query.

#include "device/Changer.h"
#include "device/DeviceCommands.h"

namespace tarvik {

using namespace platform::mci;
using device::MsfTime;
using device::QueryStatus;
using device::SetTimeFormat;

namespace {

constexpr char kSetMsfFailed[] = "Error ! Set MSF";
constexpr char kSetTmsfFailed[] = "Error ! Set TMSF";
constexpr char kReadMsfFailed[] = "Error ! Read Position MSF";
constexpr char kReadTmsfFailed[] = "Error ! Read Position TMSF";
constexpr char kReadTrackLengthFailed[] = "Error ! Read Current Track Length";

MsfTime MinutesAndSeconds(uint32_t msf) {
  return {static_cast<int>(MCI_MSF_MINUTE(msf)), static_cast<int>(MCI_MSF_SECOND(msf)), 0};
}

TrackTime InTrack(uint32_t tmsf) {
  return {MCI_TMSF_TRACK(tmsf),
          {static_cast<int>(MCI_TMSF_MINUTE(tmsf)), static_cast<int>(MCI_TMSF_SECOND(tmsf)), 0}};
}

}  // namespace

// A position reading that failed half-way leaves the device unusable for now.
std::nullopt_t Changer::FailReading(std::string_view text) {
  ShowDebugText(text);
  transport_ = TransportState::NotReady;
  return std::nullopt;
}

std::optional<MsfTime> Changer::TrackStart(unsigned track) {
  uint32_t start = 0;
  if (SetTimeFormat(currentDevice_, MCI_FORMAT_MSF)) return FailReading(kSetMsfFailed);
  if (QueryStatus(currentDevice_, MCI_TRACK, MCI_STATUS_POSITION, track, start))
    return FailReading(kReadMsfFailed);
  if (SetTimeFormat(currentDevice_, MCI_FORMAT_TMSF)) return FailReading(kSetTmsfFailed);
  return device::UnpackMsf(start);
}

std::optional<TrackTime> Changer::TrackStartInTrackTime(unsigned track) {
  uint32_t start = 0;
  if (SetTimeFormat(currentDevice_, MCI_FORMAT_TMSF)) return FailReading(kSetTmsfFailed);
  if (QueryStatus(currentDevice_, MCI_TRACK, MCI_STATUS_POSITION, track, start))
    return FailReading(kReadMsfFailed);
  return InTrack(start);
}

std::optional<DrivePosition> Changer::ReadPosition() {
  const int device = currentDevice_;
  uint32_t position = 0;
  DrivePosition read;

  if (SetTimeFormat(device, MCI_FORMAT_MSF)) return FailReading(kSetMsfFailed);
  if (QueryStatus(device, 0, MCI_STATUS_POSITION, 0, position)) return FailReading(kReadMsfFailed);
  read.disc = MinutesAndSeconds(position);

  if (SetTimeFormat(device, MCI_FORMAT_TMSF)) return FailReading(kSetTmsfFailed);
  if (QueryStatus(device, 0, MCI_STATUS_POSITION, 0, position)) return FailReading(kReadTmsfFailed);
  read.inTrack = InTrack(position);

  uint32_t length = 0;
  if (QueryStatus(device, MCI_TRACK, MCI_STATUS_LENGTH, read.inTrack.track, length))
    return FailReading(kReadTrackLengthFailed);
  read.trackLength = MinutesAndSeconds(length);
  return read;
}

}  // namespace tarvik
