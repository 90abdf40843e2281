// SPDX-License-Identifier: GPL-3.0-or-later
// A track's length, from the table of contents: the start of the next track minus its own
// start, and for the last track the end of the disc (its length after the first track's
// start) minus its start.

#include "device/Changer.h"

namespace tarvik {

using device::MsfTime;

std::optional<MsfTime> Changer::TrackLength(unsigned track) {
  const int slot = currentDisc_;
  int count = ReadTrackCount(slot);
  if (count < 0) return std::nullopt;
  int discStart = ReadStartPosition(slot);
  if (discStart < 0) return std::nullopt;
  // Discs need not begin with track 1: the last track is the first one plus the count.
  unsigned firstTrack = platform::mci::MCI_TMSF_TRACK(static_cast<uint32_t>(discStart));
  unsigned lastTrack = firstTrack + static_cast<unsigned>(count) - 1;

  std::optional<MsfTime> start = TrackStart(track);
  if (!start) return std::nullopt;
  std::optional<MsfTime> end;
  if (track == lastTrack) {
    int discLength = ReadDiscLength();
    if (discLength < 0) return std::nullopt;
    std::optional<MsfTime> firstStart = TrackStart(firstTrack);
    if (!firstStart) return std::nullopt;
    end = device::AddMsf(device::UnpackMsf(static_cast<uint32_t>(discLength)), *firstStart);
  } else {
    end = TrackStart(track + 1);
    if (!end) return std::nullopt;
  }
  return device::SubtractMsf(*end, *start);
}

}  // namespace tarvik
