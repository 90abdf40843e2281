// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Device 1: the line or aux playback control of the default ALSA mixer.

#include <memory>

#include "platform/auxaudio/AuxDevice.h"

namespace platform::auxaudio {

// Opens the default mixer and finds its line or aux playback volume; null when the sound
// card has none (or there is no sound card).
std::unique_ptr<AuxDevice> OpenAlsaLineInput();

}  // namespace platform::auxaudio
