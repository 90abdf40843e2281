// SPDX-License-Identifier: GPL-3.0-or-later
// What the changer reads of the disc, taken into the position the panel shows: the disc's
// start as it is opened, the drive's position while it moves, a track's length, and the
// transport commands that start from the position shown.

#include "app/PlayerWindow.h"

namespace tarvik {

using device::MsfTime;

namespace {

// After a disc change the drive may need a moment before it reports a position; it is asked
// this many times before the player gives up and shows it as not ready.
constexpr int kPositionAttempts = 3;
// Intro play ("/intro") and super play ("/super") stop this many seconds into each track.
constexpr int kIntroSeconds = 10;
constexpr int kSuperSeconds = 3;

std::optional<int> PlaySecondsOfRunMode(RunMode mode) {
  if (mode == RunMode::Super) return kSuperSeconds;
  if (mode == RunMode::Intro) return kIntroSeconds;
  return std::nullopt;
}

TrackTime ShownPlace(const PlayerState& state) { return {state.currentTrack, state.trackTime}; }

}  // namespace

void PlayerWindow::DiscStartRead(unsigned track, MsfTime time, MsfTime trackLength) {
  PlayerState& state = State();
  state.currentTrack = track;
  state.trackTime = time;
  state.trackLength = trackLength;
}

void PlayerWindow::DiscTracksCounted() {
  PlayerState& state = State();
  const PlayModes& modes = state.modes;
  if (modes.Program() != ProgramMode::Off || modes.Shuffle() != ShuffleMode::Off ||
      modes.Scope() != DiscScope::CurrentDisc)
    return;
  state.playCount = BuildDiscOrder();
  // The next entry of the last disc's list may lie beyond this disc's: start at its top.
  if (state.playIndex > state.playCount) state.playIndex = 0;
}

void PlayerWindow::DiscElapsedRead(MsfTime elapsed) { State().discTime = elapsed; }

int PlayerWindow::RefreshPosition() {
  std::optional<DrivePosition> read = changer_.ReadPosition();
  if (!read) return -1;
  PlayerState& state = State();
  state.discTime = read->disc;
  state.currentTrack = read->inTrack.track;
  state.trackTime = read->inTrack.time;
  state.trackLength = read->trackLength;
  return 0;
}

int PlayerWindow::SeekToPosition() { return changer_.Seek(ShownPlace(State())); }

void PlayerWindow::MeasureTrack(unsigned track) {
  State().trackLength = changer_.TrackLength(track).value_or(MsfTime{});
}

int PlayerWindow::PlayTrackFrom(unsigned track, MsfTime from) {
  PlayerState& state = State();
  int result = changer_.PlayTrack({track, from}, PlaySecondsOfRunMode(RunModeOf(state)));
  if (result == -2) state.trackTime = {};
  return result;
}

void PlayerWindow::Pause() {
  State().autoPlay = false;
  if (changer_.Pause()) PauseRunningModes();
}

void PlayerWindow::EjectOrLoad() {
  State().autoPlay = false;
  if (!changer_.MoveDoor()) return;
  EnableControls(0);
  changer_.ReadMode();
  ModeReset();
  engine.trackEntryState = TrackEntryState::None;
  changer_.ReloadDisc(changer_.CurrentDisc());
}

DeviceResult PlayerWindow::ChangeDisc(int direction) {
  if (changer_.DriveCount() < 2) return DeviceResult::Ok;
  DeviceResult result = changer_.ChangeDisc(direction);
  if (result != DeviceResult::Ok) return result;
  for (int attempt = 0; attempt < kPositionAttempts; ++attempt) {
    if (SeekToPosition() != 0) break;  // the drive refuses the disc: asking again will not help
    if (RefreshPosition() == 0) return DeviceResult::Ok;
  }
  changer_.SetTransport(TransportState::NotReady);
  return DeviceResult::Ok;
}

}  // namespace tarvik
