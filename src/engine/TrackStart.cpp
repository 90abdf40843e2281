// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrackStart.h"

#include "device/MsfTime.h"

namespace tarvik::engine {

void MoveDiscTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned extraSeconds) {
  PlayerState& state = State();
  std::optional<device::MsfTime> start = window.changer().TrackStart(track);
  unsigned seconds = extraSeconds;
  if (start) seconds += static_cast<unsigned>(start->minutes * device::kSecondsPerMinute + start->seconds);
  state.discMin = seconds / device::kSecondsPerMinute;
  state.discSec = seconds % device::kSecondsPerMinute;
}

void MoveTrackTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned fallbackTrack) {
  PlayerState& state = State();
  std::optional<TrackTime> start = window.changer().TrackStartInTrackTime(track);
  const TrackTime shown = start.value_or(TrackTime{fallbackTrack, {}});
  state.currentTrack = shown.track;
  state.trackMin = static_cast<uint32_t>(shown.time.minutes);
  state.trackSec = static_cast<uint32_t>(shown.time.seconds);
}

}  // namespace tarvik::engine
