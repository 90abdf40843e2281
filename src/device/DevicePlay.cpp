// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands of the current device: play a track, seek, stop and pause.

#include <string>

#include "device/Changer.h"
#include "device/DeviceCommands.h"
#include "platform/mci/SoundOutput.h"

namespace tarvik {

using namespace platform::mci;
using device::MsfTime;

namespace {

// A play starts on frame 1 of its second, as the drive has always been asked to.
constexpr uint32_t kStartFrame = 1;
constexpr MsfTime kOneFrame{0, 0, 1};

uint32_t Tmsf(unsigned track, MsfTime time) {
  return MCI_MAKE_TMSF(track, static_cast<uint32_t>(time.minutes), static_cast<uint32_t>(time.seconds),
                       static_cast<uint32_t>(time.frames));
}

}  // namespace

int Changer::PlayTrack(TrackTime from, std::optional<int> stopAfter) {
  if (!HasTrack(from.track)) return -2;

  MCI_PLAY_PARMS params;
  params.dwFrom = Tmsf(from.track, {from.time.minutes, from.time.seconds, static_cast<int>(kStartFrame)});
  busy_ = true;
  std::optional<MsfTime> length = TrackLength(from.track);
  busy_ = false;
  MsfTime end = length.value_or(MsfTime{});
  if (stopAfter) end = {0, *stopAfter, end.frames};
  // The last frame of the range, borrowed from the second before when the end falls on frame 0.
  std::optional<MsfTime> lastFrame = device::SubtractMsf(end, kOneFrame);
  if (!lastFrame) return -1;  // a track of no length cannot be played
  params.dwTo = Tmsf(from.track, *lastFrame);

  if (device::Send(currentDevice_, MCI_PLAY, MCI_FROM | MCI_TO, &params)) return -1;
  transport_ = TransportState::Playing;
  // The sound output is opened with the first device; a file it could not write is told at
  // the first play, once, while the disc plays on silently.
  if (std::string problem = platform::mci::TakeOutputProblem(); !problem.empty() && view_)
    view_->Tell("The sound cannot be written into " + problem + ". The disc plays on silently.");
  return 0;
}

int Changer::Seek(TrackTime to) {
  MCI_SEEK_PARMS params;
  params.dwTo = Tmsf(to.track, {to.time.minutes, to.time.seconds, 0});
  if (device::Send(currentDevice_, MCI_SEEK, MCI_TO, &params)) {
    ShowDebugOrUserText("SEEK error !");
    return -1;
  }
  if (transport_ != TransportState::Paused) transport_ = TransportState::Stopped;
  return 0;
}

int Changer::Stop() {
  if (device::SendPlain(currentDevice_, MCI_STOP)) {
    ShowDebugOrUserText("STOP error !");
    return -1;
  }
  return 0;
}

bool Changer::EndPlay() {
  if (device::SendPlain(currentDevice_, MCI_STOP)) {
    ShowDebugText("STOP error !");
    return false;
  }
  transport_ = TransportState::Stopped;
  return true;
}

bool Changer::Pause() {
  if (transport_ != TransportState::Playing) return false;
  if (device::SendPlain(currentDevice_, MCI_PAUSE)) {
    ShowDebugOrUserText("PAUSE error !");
    return false;
  }
  transport_ = TransportState::Paused;
  return true;
}

bool Changer::MoveDoor() {
  const int mode = ReadMode();
  transport_ = TransportState::NotReady;
  MCI_SET_PARMS params;
  uint32_t door = mode == static_cast<int>(MCI_MODE_OPEN) ? MCI_SET_DOOR_CLOSED : MCI_SET_DOOR_OPEN;
  if (device::Send(currentDevice_, MCI_SET, door, &params)) {
    if (view_) view_->Beep();
    return false;
  }
  return true;
}

}  // namespace tarvik
