// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/auxaudio/CdAudioGain.h"

#include <atomic>

#include "platform/auxaudio/AuxAudio.h"

namespace platform::auxaudio {
namespace {
std::atomic<uint32_t> cdVolumeWord{kFullVolumeWord};  // until told otherwise
constexpr uint32_t kLowestAudibleLevel = 0x100;       // level byte 1 and up
}  // namespace

uint32_t CdVolumeWord() { return cdVolumeWord.load(std::memory_order_relaxed); }
void SetCdVolumeWord(uint32_t word) { cdVolumeWord.store(word, std::memory_order_relaxed); }

uint32_t ChannelGain(uint32_t level) { return level < kLowestAudibleLevel ? 0 : level; }

}  // namespace platform::auxaudio
