// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name the player shows itself by: in its caption, its About box, on the desktop's media
// controls and on the LCD's start-up screen.

namespace tarvik {

inline constexpr const char* kProgramTitle = "TARVIK";

}  // namespace tarvik
