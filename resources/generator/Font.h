// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two pixel fonts drawn by hand so that every caption is crisp at 1x: a small one, five
// pixels high, for the printed captions and LCD labels, and a seven-pixel one for the
// LCD's notices and the product title. Capitals, digits and a little punctuation.

#include <string_view>

#include "Image.h"

namespace art {

enum class FontSize { Small, Large };

int FontHeight(FontSize size);
int TextWidth(FontSize size, std::string_view text);
// Draws text with its top-left at (x, y); characters the font lacks are drawn as blanks.
void DrawText(Image& image, FontSize size, int x, int y, std::string_view text, Rgb colour);
// Centred horizontally in the box, top at y.
void DrawTextCentred(Image& image, FontSize size, const Box& box, int y, std::string_view text, Rgb colour);

}  // namespace art
