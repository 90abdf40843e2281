// SPDX-License-Identifier: GPL-3.0-or-later
// Which track numbers the current disc has.

#include "engine/DiscTracks.h"

namespace tarvik {

bool IsTrackOnDisc(const PlayerState& state, unsigned track) {
  // Measured from the first track, so a disc of no tracks has none and nothing overflows.
  return track >= state.firstTrack && track - state.firstTrack < state.trackCount;
}

}  // namespace tarvik
