// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A minimal PNG writer (8-bit RGBA, deflated with zlib) for reviewing the artwork.

#include <string>

#include "Image.h"

namespace art {

// Pixels are 0xAARRGGBB when `hasAlpha`, else 0xRRGGBB and fully opaque.
// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::string& path, const Image& image, bool hasAlpha);

}  // namespace art
