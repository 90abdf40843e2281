// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LCD's areas: where a press drags the window, and where a double-click opens the disc
// information (the buttons' areas are in their rows, panel/PanelTable.h). A point is inside
// when left <= x < right and top <= y < bottom.

#include "app/PanelLayout.h"

namespace tarvik::panel {

using platform::ui::Rect;

struct PressArea {
  Point PanelLayout::*position;
  Rect offset;  // relative to the position
};

Rect Shifted(Point origin, const Rect& offset);
Rect Absolute(const PanelLayout& layout, const PressArea& area);
bool Contains(const PanelLayout& layout, const PressArea& area, Point p);

inline constexpr PressArea kLcdArea{&PanelLayout::lcd, {0, 0, 200, 50}};

// The LCD face as a double-click finds it (fixed, one pixel higher than the drag area).
inline constexpr Rect kLcdFace{55, 5, 255, 55};

}  // namespace tarvik::panel
