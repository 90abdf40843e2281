// SPDX-License-Identifier: GPL-3.0-or-later
// The transport commands of the current device: play a range, seek, stop and pause.

#include <string>

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "device/DeviceErrors.h"
#include "device/MsfTime.h"
#include "engine/DiscTracks.h"
#include "platform/mci/SoundOutput.h"

namespace tarvik {

using namespace platform::mci;
using device::MsfTime;

namespace {

// Intro play ("/intro") and super play ("/super") stop this many seconds into each track.
constexpr int kIntroSeconds = 10;
constexpr int kSuperSeconds = 3;

// The earlier of two times inside a track.
MsfTime Earlier(MsfTime a, MsfTime b) { return device::SubtractMsf(a, b) ? b : a; }

}  // namespace

int PlayerWindow::PlayRange(unsigned startTrack, unsigned startMin, unsigned startSec, unsigned endTrack,
                            unsigned endMin, unsigned endSec, int flags) {
  PlayerState& state = State();
  if (!IsTrackOnDisc(state, startTrack)) {
    state.trackMin = 0;
    state.trackSec = 0;
    return -2;
  }

  MCI_PLAY_PARMS params;
  uint32_t commandFlags = MCI_TO;
  if (flags & kPlayFromStart) {
    // From the first frame of the second: a track is heard from its very start.
    commandFlags |= MCI_FROM;
    params.dwFrom = MCI_MAKE_TMSF(startTrack, startMin, startSec, 0);
  }

  if ((flags & kPlayToTrackEnd) == kPlayToTrackEnd) {
    // To the end of the end track (the start track unless another is given): the device stops
    // where the next track begins, so the track's last frame is heard, and the pause before
    // the next track where the disc has one.
    if (endTrack == 0) endTrack = startTrack != 0 ? startTrack : state.currentTrack;
    state.engineBusy = true;
    MeasureTrack(endTrack);
    MsfTime end{state.trackLenMin, state.trackLenSec, state.trackLenFrames};
    if (endTrack != startTrack && startTrack != 0) MeasureTrack(startTrack);  // the length the panel shows
    state.engineBusy = false;
    // The intro ends at the earlier of its length and the track's end.
    if (RunModeOf(state) == RunMode::Super) end = Earlier(end, {0, kSuperSeconds, 0});
    if (RunModeOf(state) == RunMode::Intro) end = Earlier(end, {0, kIntroSeconds, 0});
    if (end == MsfTime{}) return -1;  // a track of no length cannot be played
    params.dwTo = MCI_MAKE_TMSF(endTrack, static_cast<uint32_t>(end.minutes),
                                static_cast<uint32_t>(end.seconds), static_cast<uint32_t>(end.frames));
  } else {
    params.dwTo = MCI_MAKE_TMSF(endTrack, endMin, endSec, 0);
  }

  if (device::Send(state.currentDevice, MCI_PLAY, commandFlags, &params)) return -1;
  state.transportState = TransportState::Playing;
  engine.runLastTrack = endTrack;
  // The sound output is opened with the first device; a file it could not write is told at
  // the first play, once, while the disc plays on silently.
  if (std::string problem = TakeOutputProblem(); !problem.empty())
    ShowMessage("The sound cannot be written into " + problem + ". The disc plays on silently.");
  return 0;
}

int PlayerWindow::SeekToPosition() {
  PlayerState& state = State();
  MCI_SEEK_PARMS params;
  params.dwTo = MCI_MAKE_TMSF(state.currentTrack, state.trackMin, state.trackSec, 0);
  if (device::Send(state.currentDevice, MCI_SEEK, MCI_TO, &params)) {
    device::ShowDebugOrUserText(*this, "SEEK error !");
    return -1;
  }
  if (state.transportState != TransportState::Paused) state.transportState = TransportState::Stopped;
  return 0;
}

int PlayerWindow::StopDevice() {
  if (device::SendPlain(State().currentDevice, MCI_STOP)) {
    device::ShowDebugOrUserText(*this, "STOP error !");
    return -1;
  }
  return 0;
}

void PlayerWindow::Pause() {
  PlayerState& state = State();
  state.autoPlay = false;
  if (state.transportState != TransportState::Playing) return;
  if (device::SendPlain(state.currentDevice, MCI_PAUSE)) {
    device::ShowDebugOrUserText(*this, "PAUSE error !");
    return;
  }
  state.transportState = TransportState::Paused;
  PauseRunningModes();
  // The panel shows where the music stopped, in the track heard then.
  if (RefreshPosition() == 0) FollowRun(state.currentTrack);
}

}  // namespace tarvik
