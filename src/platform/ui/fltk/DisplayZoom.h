// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How many screen pixels the panel's every pixel takes: SYSTEM.INI [Display] "Zoom" when it
// holds 1 to 4, else the desktop's own scale.

namespace platform::ui {

inline constexpr int kLargestZoom = 4;

// The zoom for a desktop of the given resolution: its scale (dpi over 96) rounded down, or up
// when it is a quarter or more above a whole step: 1 at 96 dpi, 2 from 120 dpi (125 %), 3
// from 216 dpi (225 %), 4 from 312 dpi; a resolution that cannot be right (0 or less) counts
// as 96 dpi.
int ZoomForDpi(double dpi);
// The zoom the main window is shown at, as the user set it or the desktop asks for.
int ChooseZoom();
// The zoom of this run: chosen once, when the first window asks, and kept, so that the panel,
// its dialogs and its message boxes agree even when SYSTEM.INI changes meanwhile.
int SessionZoom();

}  // namespace platform::ui
