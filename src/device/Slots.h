// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The changer's slots: one CD-audio device each, the CD-ROM drive letters in order.

#include "platform/mci/Mci.h"

namespace tarvik {

inline constexpr int kSlotCount = platform::mci::kCdAudioSlots;
inline constexpr int kNoDriveIndex = 26;  // the first drive's letter index when there is no CD-ROM drive

}  // namespace tarvik
