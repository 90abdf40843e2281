// SPDX-License-Identifier: GPL-3.0-or-later
#include "Symbols.h"

#include <cmath>

#include "Colours.h"

namespace art {

void TriangleRight(Image& image, int x, int y, int h, Rgb c) {
  int half = (h - 1) / 2;
  image.FillTriangle(x, y, x, y + h - 1, x + half, y + half, c);
}

void TriangleLeft(Image& image, int x, int y, int h, Rgb c) {
  int half = (h - 1) / 2;
  image.FillTriangle(x + half, y, x + half, y + h - 1, x, y + half, c);
}

void TriangleUp(Image& image, int x, int y, int w, Rgb c) {
  int half = (w - 1) / 2;
  image.FillTriangle(x, y + half, x + w - 1, y + half, x + half, y, c);
}

void PowerSign(Image& image, int cx, int cy, Rgb c) {
  constexpr double kRadius = 3.6;
  constexpr double kStroke = 0.62;
  for (int dy = -5; dy <= 5; ++dy)
    for (int dx = -5; dx <= 5; ++dx) {
      double d = std::sqrt(dx * dx + dy * dy);
      bool ring = std::fabs(d - kRadius) < kStroke;
      bool opening = dy < 0 && std::abs(dx) <= 1;
      if (ring && !opening) image.Set(cx + dx, cy + dy, c);
    }
  image.VLine(cx, cy - 5, cy - 1, c);
}

void Led(Image& image, const Box& box, LedColour colour, bool lit) {
  using namespace colour;
  bool green = colour == LedColour::Green;
  Rgb rim = lit ? (green ? kGreenMid : kRedOff) : (green ? kGreenOffRim : kRedOffRim);
  Rgb lens = lit ? (green ? kGreenLit : kRedLit) : (green ? kGreenOff : kRedOff);
  image.Fill(box, rim);
  Box inner = box.Inset(1);
  image.Fill(inner, lens);
  // A lit LED burns white at its heart; a dark one only reflects a glint at its top left.
  if (lit)
    image.HLine(inner.x, inner.Right() - 1, inner.y, green ? kGreenGlow : kRedGlow);
  else
    image.Set(inner.x, inner.y, kCapTop);
}

}  // namespace art
