// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands of the current device: play a track (or a run of tracks straight on),
// play on from a pause, seek, stop and pause.

#include <string>

#include "device/Changer.h"
#include "device/DeviceCommands.h"
#include "platform/mci/SoundOutput.h"

namespace tarvik {

using namespace platform::mci;
using device::MsfTime;

namespace {

uint32_t Tmsf(unsigned track, MsfTime time) {
  return MCI_MAKE_TMSF(track, static_cast<uint32_t>(time.minutes), static_cast<uint32_t>(time.seconds),
                       static_cast<uint32_t>(time.frames));
}

// The earlier of two times inside a track.
MsfTime Earlier(MsfTime a, MsfTime b) { return device::SubtractMsf(a, b) ? b : a; }

}  // namespace

std::optional<MsfTime> Changer::PlayEnd(unsigned lastTrack, std::optional<int> stopAfter) {
  // The device stops where the track after the last begins: the last frame of the track is
  // heard, and the pause before the next track where the disc has one.
  busy_ = true;
  std::optional<MsfTime> length = TrackLength(lastTrack);
  busy_ = false;
  MsfTime end = length.value_or(MsfTime{});
  // An intro ends at the earlier of its length and the track's end.
  if (stopAfter) end = Earlier(end, {0, *stopAfter, 0});
  if (end == MsfTime{}) return std::nullopt;  // a track of no length cannot be played
  return end;
}

int Changer::PlayTrack(TrackTime from, std::optional<int> stopAfter, unsigned lastTrack) {
  if (lastTrack == 0) lastTrack = from.track;
  if (!HasTrack(from.track) || !HasTrack(lastTrack)) return -2;
  std::optional<MsfTime> end = PlayEnd(lastTrack, stopAfter);
  if (!end) return -1;
  MCI_PLAY_PARMS params;
  // From the first frame of the second: a track is heard from its very start.
  params.dwFrom = Tmsf(from.track, device::WithoutFrames(from.time));
  params.dwTo = Tmsf(lastTrack, *end);
  return StartPlay(MCI_FROM | MCI_TO, params);
}

int Changer::PlayOn(unsigned lastTrack, std::optional<int> stopAfter) {
  if (!HasTrack(lastTrack)) return -2;
  std::optional<MsfTime> end = PlayEnd(lastTrack, stopAfter);
  if (!end) return -1;
  // A play with an end only goes on from the very sample where the device paused.
  MCI_PLAY_PARMS params;
  params.dwTo = Tmsf(lastTrack, *end);
  return StartPlay(MCI_TO, params);
}

int Changer::StartPlay(uint32_t flags, MCI_PLAY_PARMS& params) {
  if (device::Send(currentDevice_, MCI_PLAY, flags, &params)) return -1;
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
