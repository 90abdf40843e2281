// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/HoverTable.h"

#include "panel/PanelTable.h"

namespace tarvik::panel {

int HoverCodeAt(const PanelLayout& layout, Point p) {
  int code = hover::kNone;
  for (const PanelElement* element : kHoverOrder)
    if (Absolute(layout, *element, element->HoverArea()).Contains(p)) code = element->hoverCode;
  return code;
}

std::optional<uint16_t> LabelCursorOf(int code) {
  for (const PanelElement& element : kPanelElements)
    if (element.hoverCode != hover::kNone && element.hoverCode == code) return element.labelCursor;
  return std::nullopt;
}

}  // namespace tarvik::panel
