// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures the artwork generator draws at build time (bitmaps sorted by id).
#include <span>

#include "platform/ui/Resources.h"

namespace tarvik::resources::generated {

extern const std::span<const platform::ui::BitmapResource> kBitmaps;
extern const std::span<const platform::ui::CursorResource> kCursors;
extern const std::span<const platform::ui::IconImage> kIcons;

}  // namespace tarvik::resources::generated
