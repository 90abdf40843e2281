// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/system/Clock.h"

#include <chrono>
#include <ctime>

namespace platform::sys {
namespace {
SystemClock systemClock;
Clock* installed = nullptr;
int64_t (*wallSource)() = nullptr;
}  // namespace

int64_t SystemClock::NowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

Clock& CurrentClock() { return installed ? *installed : systemClock; }

void InstallClock(Clock* clock) { installed = clock; }

int64_t WallSeconds() { return wallSource ? wallSource() : static_cast<int64_t>(std::time(nullptr)); }

void SetWallSecondsForTesting(int64_t (*source)()) { wallSource = source; }

}  // namespace platform::sys
