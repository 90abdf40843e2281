// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shuffle's pseudo-random generator: the linear congruential one of the classic C
// library, x := x * 214013 + 2531011 (mod 2^32), each draw giving bits 16 to 30 of x.

#include <cstdint>

namespace tarvik::engine {

class ShuffleRandom {
 public:
  explicit ShuffleRandom(uint32_t seed) : x_(seed) {}
  int Next() {
    x_ = x_ * kMultiplier + kIncrement;
    return static_cast<int>((x_ >> 16) & kDrawMask);
  }

 private:
  static constexpr uint32_t kMultiplier = 214013;
  static constexpr uint32_t kIncrement = 2531011;
  static constexpr uint32_t kDrawMask = 0x7FFF;
  uint32_t x_;
};

}  // namespace tarvik::engine
