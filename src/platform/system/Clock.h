// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one clock that serves the CD-audio devices and the window timer. The real program
// uses the monotonic system clock; tests install a virtual clock and move it by hand, so
// playback positions and timer ticks advance together and deterministically.

#include <cstdint>

namespace platform::sys {

// The clock counts in microseconds.
inline constexpr int64_t kMicrosPerMs = 1000;
inline constexpr int64_t kMicrosPerSecond = 1000 * kMicrosPerMs;

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since an arbitrary, fixed origin; never goes backwards.
  virtual int64_t NowMicros() const = 0;
};

class SystemClock final : public Clock {
 public:
  int64_t NowMicros() const override;
};

class VirtualClock final : public Clock {
 public:
  int64_t NowMicros() const override { return now_; }
  void Advance(int64_t micros) { now_ += micros; }
  void Set(int64_t micros) { now_ = micros; }

 private:
  int64_t now_ = 0;
};

// The clock in force; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs clock (not owned) as the clock in force; nullptr goes back to the system clock.
void InstallClock(Clock* clock);

// Wall-clock seconds since 1970, as the shuffle seeds its generator with; tests may fix it.
int64_t WallSeconds();
void SetWallSecondsForTesting(int64_t (*source)());

}  // namespace platform::sys
