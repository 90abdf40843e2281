// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of our own dialogs and boxes: the classic light grey with black text.

#include <FL/Enumerations.H>

namespace platform::ui {

// Toolkit colours given as 0xRRGGBB00.
inline constexpr Fl_Color kDialogGrey = 0xC0C0C000;  // RGB(192, 192, 192)
inline constexpr Fl_Color kDialogText = FL_BLACK;

}  // namespace platform::ui
