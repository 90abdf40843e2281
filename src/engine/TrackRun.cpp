// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of tracks played straight on: when the entries that follow one another in the list are
// the next tracks of the same disc, the device is given them as one play, so the music goes on
// from one track into the next without a sample lost; the list follows the device through the
// run as it reaches each track.

#include "app/PlayerWindow.h"
#include "device/DeviceCommands.h"
#include "platform/mci/Mci.h"

namespace tarvik {
namespace {

bool EntryIs(const PlayerState& state, int entry, int slot, unsigned track) {
  if (entry < 0 || entry >= state.playCount) return false;
  auto i = static_cast<size_t>(entry);
  return state.playDiscs[i] == slot && static_cast<uint8_t>(state.playTracks[i]) == track;
}

}  // namespace

int PlayerWindow::PlayingEntry() const {
  return engine.indexAdvanced ? State().playIndex - 1 : State().playIndex;
}

unsigned PlayerWindow::LastTrackOfRun(int entry) const {
  const PlayerState& state = State();
  unsigned track = state.currentTrack;
  // Intro and super play hear the start of each track alone.
  if (settings.pauseBetweenTracks || RunModeOf(state) == RunMode::Intro || RunModeOf(state) == RunMode::Super)
    return track;
  if (!EntryIs(state, entry, state.currentDisc, track)) return track;
  while (EntryIs(state, entry + 1, state.currentDisc, track + 1)) {
    ++entry;
    ++track;
  }
  return track;
}

int PlayerWindow::PlayRun(int entry, PlayFrom from) {
  PlayerState& state = State();
  const unsigned last = LastTrackOfRun(entry);
  switch (from) {
    case PlayFrom::TrackStart: return PlayRange(state.currentTrack, 0, 0, last, 0, 0, kPlayWholeTrack);
    case PlayFrom::ShownPosition:
      return PlayRange(state.currentTrack, state.trackMin, state.trackSec, last, 0, 0, kPlayWholeTrack);
    case PlayFrom::WherePaused: return PlayRange(state.currentTrack, 0, 0, last, 0, 0, kPlayToTrackEnd);
  }
  return -1;
}

bool PlayerWindow::DeviceHoldsShownPosition() {
  const PlayerState& state = State();
  uint32_t position = 0;
  if (device::SetTimeFormat(state.currentDevice, platform::mci::MCI_FORMAT_TMSF) ||
      device::QueryStatus(state.currentDevice, 0, platform::mci::MCI_STATUS_POSITION, 0, position))
    return false;
  return platform::mci::MCI_TMSF_TRACK(position) == state.currentTrack &&
         platform::mci::MCI_TMSF_MINUTE(position) == state.trackMin &&
         platform::mci::MCI_TMSF_SECOND(position) == state.trackSec;
}

void PlayerWindow::FollowRun(unsigned track) {
  PlayerState& state = State();
  if (!engine.indexAdvanced || engine.lastStartedDisc != state.currentDisc) return;
  while (engine.lastStartedTrack >= 0 && static_cast<unsigned>(engine.lastStartedTrack) < track &&
         static_cast<unsigned>(engine.lastStartedTrack) < engine.runLastTrack &&
         EntryIs(state, state.playIndex, state.currentDisc,
                 static_cast<unsigned>(engine.lastStartedTrack) + 1)) {
    engine.lastStartedTrack += 1;
    state.playIndex += 1;
  }
}

}  // namespace tarvik
