// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which track numbers the current disc has. Discs need not begin with track 1, so a track
// number is on the disc when it lies between the first track and the first plus the count
// less one. Every check of a typed, programmed or played track number against the disc asks
// here.

#include "engine/PlayerState.h"

namespace tarvik {

bool IsTrackOnDisc(const PlayerState& state, unsigned track);

}  // namespace tarvik
