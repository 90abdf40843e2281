// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How hard a damaged disc is read. The drive tries a sector a few times; when several
// sectors in a row still fail, the next second is played as silence without reading, so
// playback soon gets past the damage instead of retrying every sector of it.

#include <cstdint>

namespace platform::mci {

class ScratchGuard {
 public:
  static constexpr int kRetriesPerSector = 3;
  static constexpr int kFailuresBeforeSkip = 3;
  static constexpr uint32_t kSkipFrames = 75;

  bool ShouldRead(uint32_t frame) const { return frame >= skipUntil_; }
  void Record(uint32_t frame, bool readWell);

 private:
  int failuresInRow_ = 0;
  uint32_t skipUntil_ = 0;
};

}  // namespace platform::mci
