// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The element under the pointer, and the label cursor that names it, from the panel's rows.

#include <cstdint>
#include <optional>

#include "app/PanelLayout.h"

namespace tarvik::panel {

// The hover code of the element under p; where areas overlap, the one tested last wins.
int HoverCodeAt(const PanelLayout& layout, Point p);

// The label cursor of a hover code, none for codes no element has.
std::optional<uint16_t> LabelCursorOf(int code);

}  // namespace tarvik::panel
