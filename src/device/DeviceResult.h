// SPDX-License-Identifier: GPL-3.0-or-later
// What the device operations are asked and what they answer, beside the values they return.
#pragma once

namespace tarvik {

// ReadTrackStartMsf and ReadTrackStartTmsf: the track argument is a track number.
inline constexpr int kByTrack = 1;
// A query whose reading failed; every packed position the queries return is positive.
inline constexpr int kReadFailed = -1;

}  // namespace tarvik
