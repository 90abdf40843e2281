// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TrackStart.h"

#include "device/MsfTime.h"
#include "platform/mci/Mci.h"

namespace tarvik::engine {

using namespace platform::mci;

void MoveDiscTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned extraSeconds) {
  PlayerState& state = State();
  int start = window.ReadTrackStartMsf(track, kByTrack);
  unsigned seconds = extraSeconds;
  if (start != kReadFailed) {
    auto msf = static_cast<uint32_t>(start);
    seconds += MCI_MSF_MINUTE(msf) * device::kSecondsPerMinute + MCI_MSF_SECOND(msf);
  }
  state.discMin = seconds / device::kSecondsPerMinute;
  state.discSec = seconds % device::kSecondsPerMinute;
}

void MoveTrackTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned fallbackTrack) {
  PlayerState& state = State();
  int start = window.ReadTrackStartTmsf(track, kByTrack);
  if (start == kReadFailed) {
    state.currentTrack = fallbackTrack;
    state.trackMin = 0;
    state.trackSec = 0;
    return;
  }
  auto tmsf = static_cast<uint32_t>(start);
  state.currentTrack = MCI_TMSF_TRACK(tmsf);
  state.trackMin = MCI_TMSF_MINUTE(tmsf);
  state.trackSec = MCI_TMSF_SECOND(tmsf);
}

}  // namespace tarvik::engine
