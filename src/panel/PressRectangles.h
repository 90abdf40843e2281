// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Areas of the panel that are not a button's press areas (those are in panel/PanelTable.h):
// the LCD that drags the window and takes a double-click, and where a held search lets go.
// A point is inside when left <= x < right and top <= y < bottom.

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
// A held search button lets go once the pointer leaves this area, a little larger than the
// button, so that a shaky hand does not end the search.
inline constexpr PressArea kRewLeaveArea{&PanelLayout::rewButton, {0, 0, 38, 30}};
inline constexpr PressArea kFfLeaveArea{&PanelLayout::ffButton, {0, 0, 38, 30}};

// The LCD face as a double-click finds it (fixed, one pixel higher than the drag area).
inline constexpr Rect kLcdFace{55, 5, 255, 55};

}  // namespace tarvik::panel
