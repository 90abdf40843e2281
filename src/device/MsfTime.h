// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Minutes, seconds and frames as plain numbers (75 frames a second, 60 seconds a minute),
// and the sums and differences that measure tracks and place the end of a play.

#include <cstdint>
#include <optional>

#include "platform/mci/DiscToc.h"
#include "platform/mci/Mci.h"

namespace tarvik::device {

// The disc's units as signed numbers, for sums and differences that borrow.
inline constexpr int kFramesPerSecond = static_cast<int>(platform::mci::kFramesPerSecond);
inline constexpr int kSecondsPerMinute = static_cast<int>(platform::mci::kSecondsPerMinute);

struct MsfTime {
  int minutes = 0;
  int seconds = 0;
  int frames = 0;
  bool operator==(const MsfTime&) const = default;
};

// The MSF layout (byte 0 minutes, byte 1 seconds, byte 2 frames) of a packed value.
constexpr MsfTime UnpackMsf(uint32_t packed) {
  return {static_cast<int>(platform::mci::MCI_MSF_MINUTE(packed)),
          static_cast<int>(platform::mci::MCI_MSF_SECOND(packed)),
          static_cast<int>(platform::mci::MCI_MSF_FRAME(packed))};
}

// The whole seconds of a time (its frames left out), and a time of whole seconds.
constexpr int WholeSeconds(MsfTime time) { return time.minutes * kSecondsPerMinute + time.seconds; }
constexpr MsfTime FromSeconds(int seconds) {
  return {seconds / kSecondsPerMinute, seconds % kSecondsPerMinute, 0};
}
constexpr MsfTime WithoutFrames(MsfTime time) { return {time.minutes, time.seconds, 0}; }

// Field by field with carries.
constexpr MsfTime AddMsf(MsfTime a, MsfTime b) {
  MsfTime sum{a.minutes + b.minutes, a.seconds + b.seconds, a.frames + b.frames};
  if (sum.frames >= kFramesPerSecond) {
    sum.frames -= kFramesPerSecond;
    ++sum.seconds;
  }
  if (sum.seconds >= kSecondsPerMinute) {
    sum.seconds -= kSecondsPerMinute;
    ++sum.minutes;
  }
  return sum;
}

// Field by field with borrows; nothing when the result would lie before zero.
constexpr std::optional<MsfTime> SubtractMsf(MsfTime end, MsfTime start) {
  MsfTime difference{end.minutes - start.minutes, end.seconds - start.seconds, end.frames - start.frames};
  if (difference.frames < 0) {
    difference.frames += kFramesPerSecond;
    --difference.seconds;
  }
  if (difference.seconds < 0) {
    difference.seconds += kSecondsPerMinute;
    --difference.minutes;
  }
  if (difference.minutes < 0) return std::nullopt;
  return difference;
}

}  // namespace tarvik::device
