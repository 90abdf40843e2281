// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/PanelTable.h"

#include <cassert>

#include "panel/LcdAreas.h"

namespace tarvik::panel {

Rect Absolute(const PanelLayout& layout, const PanelElement& element, const Rect& area) {
  return Shifted(element.place(layout), area);
}

Rect PartArea(const PanelLayout& layout, const PanelElement& element, int part) {
  return Absolute(layout, element, element.parts[static_cast<size_t>(part)].area);
}

const PanelElement& ElementWithCode(int hoverCode) {
  for (const PanelElement& element : kPanelElements)
    if (element.hoverCode == hoverCode) return element;
  assert(false && "no element has this code");
  return kPanelElements[0];
}

const PanelElement& TrackButton(int index) {
  const PanelElement* first = &ElementWithCode(hover::kTrackSelect);
  return first[index];  // the track buttons are the table's last rows, in their order
}

}  // namespace tarvik::panel
