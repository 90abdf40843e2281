// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrackStart.h"

#include "device/MsfTime.h"

namespace tarvik::engine {

void MoveDiscTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned extraSeconds) {
  PlayerState& state = State();
  std::optional<device::MsfTime> start = window.changer().TrackStart(track);
  const int seconds = static_cast<int>(extraSeconds) + (start ? device::WholeSeconds(*start) : 0);
  state.discTime = device::FromSeconds(seconds);
}

void MoveTrackTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned fallbackTrack) {
  PlayerState& state = State();
  std::optional<TrackTime> start = window.changer().TrackStartInTrackTime(track);
  const TrackTime shown = start.value_or(TrackTime{fallbackTrack, {}});
  state.currentTrack = shown.track;
  state.trackTime = shown.time;
}

}  // namespace tarvik::engine
