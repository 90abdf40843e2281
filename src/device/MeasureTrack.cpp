// SPDX-License-Identifier: GPL-3.0-or-later
// A track's length, from the table of contents: the start of the next track minus its own
// start, and for the last track the end of the disc (its length after the first track's
// start) minus its start.

#include "app/PlayerWindow.h"
#include "device/MsfTime.h"

namespace tarvik {

using device::MsfTime;

namespace {

MsfTime Unpack(int packed) { return device::UnpackMsf(static_cast<uint32_t>(packed)); }

// Nothing when a reading fails or the table of contents runs backwards.
std::optional<MsfTime> TrackLength(PlayerWindow& window, unsigned track) {
  const int slot = State().currentDisc;
  int count = window.ReadTrackCount(slot);
  if (count < 0) return std::nullopt;
  int discStart = window.ReadStartPosition(slot);
  if (discStart < 0) return std::nullopt;
  // Discs need not begin with track 1: the last track is the first one plus the count.
  unsigned firstTrack = platform::mci::MCI_TMSF_TRACK(static_cast<uint32_t>(discStart));
  unsigned lastTrack = firstTrack + static_cast<unsigned>(count) - 1;

  int start = window.ReadTrackStartMsf(track, kByTrack);
  if (start < 0) return std::nullopt;
  MsfTime end;
  if (track == lastTrack) {
    int discLength = window.ReadDiscLength();
    if (discLength < 0) return std::nullopt;
    int firstStart = window.ReadTrackStartMsf(firstTrack, kByTrack);
    if (firstStart < 0) return std::nullopt;
    end = device::AddMsf(Unpack(discLength), Unpack(firstStart));
  } else {
    int nextStart = window.ReadTrackStartMsf(track + 1, kByTrack);
    if (nextStart < 0) return std::nullopt;
    end = Unpack(nextStart);
  }
  return device::SubtractMsf(end, Unpack(start));
}

}  // namespace

int PlayerWindow::MeasureTrack(unsigned track) {
  MsfTime length = TrackLength(*this, track).value_or(MsfTime{});
  PlayerState& state = State();
  state.trackLenMin = length.minutes;
  state.trackLenSec = length.seconds;
  state.trackLenFrames = length.frames;
  return 0;
}

}  // namespace tarvik
