// SPDX-License-Identifier: GPL-3.0-or-later
// Runs of tracks played straight on: when the entries that follow one another in the list are
// the next tracks of the same disc, the device is given them as one play, so the music goes on
// from one track into the next without a sample lost; the list follows the device through the
// run as it reaches each track.

#include "app/PlayerWindow.h"

namespace tarvik {
namespace {

bool EntryIs(const PlayerState& state, int entry, int slot, unsigned track) {
  if (entry < 0 || entry >= state.playCount) return false;
  auto i = static_cast<size_t>(entry);
  return state.playList[i].disc == slot && state.playList[i].track == track;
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
  const int disc = changer_.CurrentDisc();
  if (!EntryIs(state, entry, disc, track)) return track;
  while (EntryIs(state, entry + 1, disc, track + 1)) {
    ++entry;
    ++track;
  }
  return track;
}

int PlayerWindow::PlayRun(int entry, PlayFrom from) {
  PlayerState& state = State();
  const unsigned last = LastTrackOfRun(entry);
  switch (from) {
    case PlayFrom::TrackStart: return PlayTrackFrom(state.currentTrack, {}, last);
    case PlayFrom::ShownPosition: return PlayTrackFrom(state.currentTrack, state.trackTime, last);
    case PlayFrom::WherePaused: return PlayOnFromPause(last);
  }
  return -1;
}

bool PlayerWindow::DeviceHoldsShownPosition() {
  const PlayerState& state = State();
  std::optional<TrackTime> place = changer_.ReadPlace();
  return place && place->track == state.currentTrack && place->time == device::WithoutFrames(state.trackTime);
}

void PlayerWindow::FollowRun(unsigned track) {
  PlayerState& state = State();
  const int disc = changer_.CurrentDisc();
  if (!engine.indexAdvanced || engine.lastStartedDisc != disc) return;
  while (engine.lastStartedTrack >= 0 && static_cast<unsigned>(engine.lastStartedTrack) < track &&
         static_cast<unsigned>(engine.lastStartedTrack) < engine.runLastTrack &&
         EntryIs(state, state.playIndex, disc, static_cast<unsigned>(engine.lastStartedTrack) + 1)) {
    engine.lastStartedTrack += 1;
    state.playIndex += 1;
  }
}

}  // namespace tarvik
