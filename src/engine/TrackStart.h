// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moving the shown position to the start of a track, as the device reports it.

#include "app/PlayerWindow.h"

namespace tarvik::engine {

// discTime := the absolute start of track plus extraSeconds (0:00 when the start
// cannot be read).
void MoveDiscTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned extraSeconds = 0);

// currentTrack, trackTime := the start of track in track time; fallbackTrack at
// 0:00 when it cannot be read.
void MoveTrackTimeToTrackStart(PlayerWindow& window, unsigned track, unsigned fallbackTrack);

}  // namespace tarvik::engine
