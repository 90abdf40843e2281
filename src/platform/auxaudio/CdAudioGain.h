// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gain the player applies to the CD audio it plays: the volume word of auxiliary-audio
// device 0, the low 16 bits the left channel and the high 16 bits the right, 0 silent to
// 0xFFFF full. The sound path reads it for every buffer, from its own thread.

#include <cstdint>

namespace platform::auxaudio {

uint32_t CdVolumeWord();
void SetCdVolumeWord(uint32_t word);

// The gain of one channel's 16-bit level, out of kFullLevel. The panel writes its level byte c
// as c x 256 + 255, so a level below 256 is the panel's level 0 (and MUTE's): silence.
uint32_t ChannelGain(uint32_t level);

}  // namespace platform::auxaudio
