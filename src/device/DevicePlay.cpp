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

// A play starts on frame 1 of its second, as the drive has always been asked to.
constexpr uint32_t kStartFrame = 1;
// Intro play ("/intro") and super play ("/super") stop this many seconds into each track.
constexpr int kIntroSeconds = 10;
constexpr int kSuperSeconds = 3;
constexpr MsfTime kOneFrame{0, 0, 1};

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
    commandFlags |= MCI_FROM;
    params.dwFrom = MCI_MAKE_TMSF(startTrack, startMin, startSec, kStartFrame);
  }

  if ((flags & kPlayToTrackEnd) == kPlayToTrackEnd) {
    endTrack = startTrack != 0 ? startTrack : state.currentTrack;
    state.engineBusy = true;
    MeasureTrack(endTrack);
    state.engineBusy = false;
    MsfTime end{state.trackLenMin, state.trackLenSec, state.trackLenFrames};
    if (RunModeOf(state) == RunMode::Super) end = {0, kSuperSeconds, end.frames};
    if (RunModeOf(state) == RunMode::Intro) end = {0, kIntroSeconds, end.frames};
    // The last frame of the range, borrowed from the second before when the end falls on frame 0.
    std::optional<MsfTime> lastFrame = device::SubtractMsf(end, kOneFrame);
    if (!lastFrame) return -1;  // a track of no length cannot be played
    params.dwTo =
        MCI_MAKE_TMSF(endTrack, static_cast<uint32_t>(lastFrame->minutes),
                      static_cast<uint32_t>(lastFrame->seconds), static_cast<uint32_t>(lastFrame->frames));
  } else {
    params.dwTo = MCI_MAKE_TMSF(endTrack, endMin, endSec, 0);
  }

  if (device::Send(state.currentDevice, MCI_PLAY, commandFlags, &params)) return -1;
  state.transportState = TransportState::Playing;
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
}

}  // namespace tarvik
