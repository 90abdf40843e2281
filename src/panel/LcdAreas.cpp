// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/LcdAreas.h"

namespace tarvik::panel {
// Both corners move by origin, so the size stays the same.
Rect Shifted(Point origin, const Rect& offset) {
  return {origin.x + offset.left, origin.y + offset.top, origin.x + offset.right, origin.y + offset.bottom};
}

Rect Absolute(const PanelLayout& layout, const PressArea& area) {
  // The corner is read from the layout on each call: at (55, 6), kLcdArea becomes {55, 6, 255,
  // 56}.
  return Shifted(layout.*area.position, area.offset);
}

bool Contains(const PanelLayout& layout, const PressArea& area, Point p) {
  return Absolute(layout, area).Contains(p);
}

}  // namespace tarvik::panel
