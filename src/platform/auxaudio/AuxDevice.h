// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One auxiliary-audio device as the device list sees it.

#include <cstdint>

#include "platform/auxaudio/AuxAudio.h"

namespace platform::auxaudio {

class AuxDevice {
 public:
  virtual ~AuxDevice() = default;
  virtual bool GetCaps(AUXCAPS& caps) = 0;
  virtual bool GetVolume(uint32_t& word) = 0;
  virtual bool SetVolume(uint32_t word) = 0;
};

}  // namespace platform::auxaudio
