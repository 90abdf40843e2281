// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The codes of the panel's elements for hovering, and the label cursor that names each one.

#include <cstdint>
#include <optional>

#include "app/PanelLayout.h"

namespace tarvik::panel {

inline constexpr int kNoElement = 0;

// The code of the element under p; where areas overlap, the one tested last wins.
int HoverCodeAt(const PanelLayout& layout, Point p);

// The label cursor of an element code, none for codes no element has.
std::optional<uint16_t> LabelCursorOf(int code);

}  // namespace tarvik::panel
