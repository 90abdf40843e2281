// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Volume and balance against the auxiliary device's volume word (the low 16 bits the left
// channel, the high 16 bits the right, 0 silent to 0xFFFF loudest), and the steps of the
// VOLUME and BALANCE buttons.

#include <cstdint>

namespace tarvik::volume {

inline constexpr unsigned kBalanceCentre = 50;
inline constexpr unsigned kBalanceFullRight = 100;
inline constexpr unsigned kLoudest = 255;

struct ChannelLevels {
  unsigned left = 0;  // 0..255
  unsigned right = 0;
  bool operator==(const ChannelLevels&) const = default;
};

struct VolumeAndBalance {
  uint8_t volume = 0;                // 0..255
  uint8_t balance = kBalanceCentre;  // 0..100
  bool operator==(const VolumeAndBalance&) const = default;
};

// The louder channel gets the volume; the other is attenuated by the balance's distance from
// the centre.
ChannelLevels LevelsOf(unsigned volume, unsigned balance);

// Each channel level c becomes c x 256 + 255, so level 0 is 0x00FF rather than silence.
uint32_t WordOf(unsigned volume, unsigned balance);

VolumeAndBalance VolumeAndBalanceOf(uint32_t word);

// One press of VOLUME + (+1) or - (-1), and of BALANCE right (+1) or left (-1).
unsigned NextVolume(unsigned volume, int direction);
unsigned NextBalance(unsigned balance, int direction);

}  // namespace tarvik::volume
