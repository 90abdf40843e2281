// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device 0: the gain the player applies to the CD audio it plays. The word lives in
// CdAudioGain, where the sound path reads it, and in SYSTEM.INI [Audio] "CdVolume", so that
// the next run starts as loud as this one ended.

#include <optional>
#include <string_view>

#include "platform/auxaudio/AuxDevice.h"

namespace platform::auxaudio {

class CdAudioDevice final : public AuxDevice {
 public:
  // Takes the word kept in SYSTEM.INI (full volume when there is none) as the gain.
  CdAudioDevice();
  bool GetCaps(AUXCAPS& caps) override;
  bool GetVolume(uint32_t& word) override;
  // The gain changes at once. The word is kept in SYSTEM.INI as well; should that write
  // fail, the gain still holds for this run and the next change tries the file again.
  bool SetVolume(uint32_t word) override;

 private:
  std::optional<uint32_t> kept_;  // the word SYSTEM.INI holds, when known
};

// "0x" and hexadecimal digits, or decimal digits; nothing else, and nothing above 32 bits.
std::optional<uint32_t> ParseVolumeWord(std::string_view text);

}  // namespace platform::auxaudio
