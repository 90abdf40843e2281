// SPDX-License-Identifier: GPL-3.0-or-later
// What the device operations are asked and what they answer, beside the values they return.
#pragma once

namespace tarvik {

// What the disc operations (OpenDisc, SelectDisc, ReloadDisc, ChangeDisc) return.
enum class DeviceResult : int {
  Ok = 0,
  Unusable = -1,  // no drive behind the slot, or its device cannot be opened or cannot play
  NoDisc = -2,
  NotReady = -3,
  QueryFailed = -4,  // the device failed a query about its disc
};

// ReadTrackStartMsf and ReadTrackStartTmsf: the track argument is a track number.
inline constexpr int kByTrack = 1;
// PlayRange flags: the start position is given, and the play ends at the end of the track
// (both of the two end bits together). Every start the engine makes plays a whole track.
inline constexpr int kPlayFromStart = 1;
inline constexpr int kPlayToTrackEnd = 2 | 4;
inline constexpr int kPlayWholeTrack = kPlayFromStart | kPlayToTrackEnd;

// A query whose reading failed; every packed position the queries return is positive.
inline constexpr int kReadFailed = -1;

}  // namespace tarvik
