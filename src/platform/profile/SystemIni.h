// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SYSTEM.INI: the machine's settings file beside the player's own, and the sections that
// more than one part of the program reads or writes.

#include <string_view>

namespace platform::profile {

inline constexpr std::string_view kSystemIni = "system.ini";

// The drive table: the medium in each CD-ROM drive letter.
inline constexpr std::string_view kDrivesSection = "Drives";
// The sound: where the CD audio is played to, and the CD volume kept between runs.
inline constexpr std::string_view kAudioSection = "Audio";

}  // namespace platform::profile
