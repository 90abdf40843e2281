// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelTable.h"

#include "panel/LcdAreas.h"

namespace tarvik::panel {

Rect Absolute(const PanelLayout& layout, const PanelElement& element, const Rect& area) {
  return Shifted(element.place(layout), area);
}

Rect PartArea(const PanelLayout& layout, const PanelElement& element, int part) {
  return Absolute(layout, element, element.parts[static_cast<size_t>(part)].area);
}

}  // namespace tarvik::panel
