// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The markings printed on the caps: transport triangles and bars, the LEDs set into caps.

#include "Image.h"

namespace art {

// A solid triangle pointing right or left whose base is h pixels high (h odd), at (x, y).
void TriangleRight(Image& image, int x, int y, int h, Rgb c);
void TriangleLeft(Image& image, int x, int y, int h, Rgb c);
// A solid triangle pointing up whose base is w pixels wide (w odd), apex at the top row y.
void TriangleUp(Image& image, int x, int y, int w, Rgb c);
// The power sign: a ring open at the top with a stroke through the opening, centred at (cx, cy).
void PowerSign(Image& image, int cx, int cy, Rgb c);

enum class LedColour { Green, Red };
// A small rectangular LED window set into a cap, lit or dark.
void Led(Image& image, const Box& box, LedColour colour, bool lit);

}  // namespace art
