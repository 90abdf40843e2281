// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the disc in the current slot: open the slot's device when it is not open yet, check
// that a disc is in it and ready to play, and take its first track, track count, length and
// the elapsed time of a disc that is already playing.

#include <string>

#include "device/Changer.h"
#include "device/DeviceCommands.h"

namespace tarvik {

using namespace platform::mci;
using device::MsfTime;
using device::QueryCapability;
using device::QueryStatus;
using device::SetTimeFormat;

namespace {

MsfTime TmsfTime(uint32_t tmsf) {
  return {static_cast<int>(MCI_TMSF_MINUTE(tmsf)), static_cast<int>(MCI_TMSF_SECOND(tmsf)), 0};
}

}  // namespace

// Opens the device of a slot under its own device type, "cdaudio0" to "cdaudio5".
bool Changer::OpenSlotDevice(int slot) {
  const std::string deviceType = std::string(platform::mci::kCdAudioType) + std::to_string(slot);
  MCI_OPEN_PARMS params;
  params.lpstrDeviceType = deviceType.c_str();
  if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, &params)) return false;
  deviceId_[static_cast<size_t>(slot)] = static_cast<int8_t>(params.wDeviceID);
  return true;
}

// The elapsed time from the start of the disc, read as an absolute position.
MCIERROR Changer::ReadElapsedDiscTime() {
  uint32_t position = 0;
  if (MCIERROR error = SetTimeFormat(currentDevice_, MCI_FORMAT_MSF)) return error;
  if (MCIERROR error = QueryStatus(currentDevice_, 0, MCI_STATUS_POSITION, 0, position)) return error;
  if (MCIERROR error = SetTimeFormat(currentDevice_, MCI_FORMAT_TMSF)) return error;
  if (view_)
    view_->DiscElapsedRead(
        {static_cast<int>(MCI_MSF_MINUTE(position)), static_cast<int>(MCI_MSF_SECOND(position)), 0});
  return 0;
}

// A data track is never played, so a disc that begins with one (a mixed-mode CD) is shown
// from its first sound track, where PLAY starts and TRACK UP and DOWN count from.
void Changer::ShowFirstSoundTrack(int slot, TrackTime start) {
  const unsigned last = start.track + trackCount_ - 1;
  unsigned track = start.track;
  while (track < last && IsDataTrack(slot, track)) ++track;
  if (track == start.track || IsDataTrack(slot, track)) return;
  MsfTime length = TrackLength(track).value_or(MsfTime{});
  if (view_) view_->DiscStartRead(track, start.time, length);
}

DeviceResult Changer::OpenDisc() {
  const int slot = currentDisc_;
  if (transport_ != TransportState::Checking) transport_ = TransportState::NotReady;
  if (!InChanger(slot)) return DeviceResult::Unusable;

  if (!IsOpen(slot) && !OpenSlotDevice(slot)) return DeviceResult::Unusable;
  currentDevice_ = SlotDevice(slot);
  return ReadOpenedDisc(slot);
}

DeviceResult Changer::ReadOpenedDisc(int slot) {
  const int id = currentDevice_;
  uint32_t present = 0;
  if (MCIERROR error = QueryStatus(id, 0, MCI_STATUS_MEDIA_PRESENT, 0, present)) {
    ShowDriverFailure(error, "Can not read Media Present...");
    return DeviceResult::NoDisc;  // a drive that cannot say whether it holds a disc is treated as empty
  }
  if (!present) return Answered(slot, DeviceResult::NoDisc);

  ReadMode();
  if (transport_ == TransportState::NotReady) return Answered(slot, DeviceResult::NotReady);

  uint32_t canPlay = 0;
  if (MCIERROR error = QueryCapability(id, MCI_GETDEVCAPS_CAN_PLAY, canPlay))
    return FailQuery(error, "Capability:NOT CAN PLAY ...");
  if (!canPlay) return DeviceResult::Unusable;

  if (MCIERROR error = SetTimeFormat(id, MCI_FORMAT_TMSF)) return FailQuery(error, "Can not set TMSF");

  // A disc whose start or track count cannot be read cannot be played from either.
  int discStart = ReadStartPosition(slot);
  if (discStart < 0) return DeviceResult::QueryFailed;
  const auto packedStart = static_cast<uint32_t>(discStart);
  const TrackTime start{MCI_TMSF_TRACK(packedStart), TmsfTime(packedStart)};
  firstTrack_ = start.track;
  MsfTime firstLength = TrackLength(start.track).value_or(MsfTime{});
  if (view_) view_->DiscStartRead(start.track, start.time, firstLength);
  int trackCount = ReadTrackCount(slot);
  trackCount_ = trackCount < 0 ? 0u : static_cast<unsigned>(trackCount);
  if (trackCount < 0) return DeviceResult::QueryFailed;
  ShowFirstSoundTrack(slot, start);
  if (view_) view_->DiscTracksCounted();

  uint32_t length = 0;
  if (MCIERROR error = QueryStatus(id, MCI_STATUS_START, MCI_STATUS_LENGTH, 0, length))
    return FailQuery(error, "Can not read Total MS...");
  discLength_ = {static_cast<int>(MCI_MSF_MINUTE(length)), static_cast<int>(MCI_MSF_SECOND(length)), 0};

  if (transport_ == TransportState::Stopped) {
    if (view_) view_->DiscElapsedRead({});
    return Answered(slot, DeviceResult::Ok);
  }
  if (MCIERROR error = ReadElapsedDiscTime()) {
    transport_ = TransportState::NotReady;
    return FailQuery(error, "Can not read elapsed tiem from top disc...");
  }
  return Answered(slot, DeviceResult::Ok);
}

}  // namespace tarvik
