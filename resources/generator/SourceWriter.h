// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the C++ source that embeds every picture in the program.

#include <string>

#include "ArtSet.h"

namespace art {

// Throws std::runtime_error when the file cannot be written.
void WriteResourceSource(const std::string& path, const ArtSet& art);

}  // namespace art
