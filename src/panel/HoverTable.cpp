// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/HoverTable.h"

#include "panel/PanelTable.h"

namespace tarvik::panel {

int HoverCodeAt(const PanelLayout& layout, Point p) {
  int code = hover::kNone;
  for (ElementId id : kHoverOrder)
    if (Absolute(layout, Element(id), Element(id).HoverArea()).Contains(p)) code = Element(id).hoverCode;
  return code;
}

std::optional<uint16_t> LabelCursorOf(int code) {
  for (const PanelElement& element : kPanelElements)
    if (element.hoverCode != hover::kNone && element.hoverCode == code) return element.labelCursor;
  return std::nullopt;
}

}  // namespace tarvik::panel
