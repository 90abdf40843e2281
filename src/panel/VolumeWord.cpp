// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/VolumeWord.h"

#include "platform/auxaudio/AuxAudio.h"

namespace tarvik::volume {
namespace {
constexpr uint32_t kLevelLowByte = 0xFF;  // fills the low byte of a channel's 16-bit level
constexpr int kVolumeStep = 10;
constexpr int kVolumeSnap = 32;  // within this of an end, a step goes all the way
constexpr int kBalanceStep = 5;
constexpr int kBalanceSnap = 10;
}  // namespace

ChannelLevels LevelsOf(unsigned volume, unsigned balance) {
  if (balance > kBalanceCentre) return {(kBalanceFullRight - balance) * volume / kBalanceCentre, volume};
  return {volume, balance * volume / kBalanceCentre};
}

uint32_t WordOf(unsigned volume, unsigned balance) {
  ChannelLevels levels = LevelsOf(volume, balance);
  uint32_t left = levels.left << 8 | kLevelLowByte;
  uint32_t right = levels.right << 8 | kLevelLowByte;
  return platform::auxaudio::VolumeWord(left, right);
}

VolumeAndBalance VolumeAndBalanceOf(uint32_t word) {
  uint32_t left = platform::auxaudio::LeftLevel(word);
  uint32_t right = platform::auxaudio::RightLevel(word);
  if (right < left)
    return {static_cast<uint8_t>(left >> 8), static_cast<uint8_t>(right * kBalanceCentre / left)};
  if (right == 0) return {0, kBalanceCentre};
  return {static_cast<uint8_t>(right >> 8),
          static_cast<uint8_t>(kBalanceFullRight - left * kBalanceCentre / right)};
}

unsigned NextVolume(unsigned volume, int direction) {
  int v = static_cast<int>(volume);
  if (direction > 0) return v + kVolumeSnap > static_cast<int>(kLoudest) ? kLoudest : v + kVolumeStep;
  return v - kVolumeSnap < 0 ? 0 : v - kVolumeStep;
}

unsigned NextBalance(unsigned balance, int direction) {
  int b = static_cast<int>(balance);
  if (direction > 0)
    return b + kBalanceSnap > static_cast<int>(kBalanceFullRight) ? kBalanceFullRight : b + kBalanceStep;
  return b - kBalanceSnap < 0 ? 0 : b - kBalanceStep;
}

}  // namespace tarvik::volume
