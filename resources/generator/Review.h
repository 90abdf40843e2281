// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for reviewing the artwork: a contact sheet of everything at 2x with its id, and
// the whole panel put together as the player paints it.

#include <string>

#include "ArtSet.h"

namespace art {

// Writes every picture as a PNG into dir, with contact-sheet.png, panel-mock.png (the first
// paint) and panel-mock-playing.png (a disc playing). Throws std::runtime_error on failure.
void WriteReview(const std::string& dir, const ArtSet& art);

}  // namespace art
