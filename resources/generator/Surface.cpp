// SPDX-License-Identifier: GPL-3.0-or-later
#include "Surface.h"

#include <algorithm>

#include "Colours.h"

namespace art {
namespace {

uint32_t Hash(uint32_t v) {
  v ^= v >> 16;
  v *= 0x7FEB352Du;
  v ^= v >> 15;
  v *= 0x846CA68Bu;
  v ^= v >> 16;
  return v;
}

double Unit(uint32_t v) { return Hash(v) / 4294967296.0; }

}  // namespace

const PanelLayout& Layout() {
  static const PanelLayout layout = tarvik::MakePanelLayout();
  return layout;
}

Rgb BrushAt(int x, int y) {
  // Each row is a run of streaks of its own length; rows differ a little in their base tone,
  // which reads as horizontal brushing. The top of the panel catches a little more light.
  uint32_t row = static_cast<uint32_t>(y + 1000);
  int streak = 16 + static_cast<int>(Hash(row * 3u) % 90u);
  uint32_t segment = static_cast<uint32_t>((x + static_cast<int>(Hash(row * 5u) % 97u)) / streak);
  double tone = 0.55 * Unit(row * 11u) + 0.45 * Unit(row * 131u + segment * 7919u);
  tone += 0.10 * (1.0 - y / static_cast<double>(tarvik::kPanelHeight)) - 0.05;
  if (tone < 0.24) return colour::kBrushDark;
  if (tone > 0.76) return colour::kBrushLight;
  return colour::kBrushMid;
}

Image PanelPatch(tarvik::Point at, int w, int h) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.Set(x, y, BrushAt(at.x + x, at.y + y));
  return image;
}

int DrawCap(Image& image, const Box& face, Cap state, int radius) {
  using namespace colour;
  bool pressed = state == Cap::Pressed;
  // A pressed cap sinks into its opening: it moves down and right, a dark gap shows along
  // its upper left, and its face, now out of the light, has its shadow at the top.
  Box cap = pressed ? face.Shifted(1, 1) : face;
  if (pressed) {
    image.FillRounded(face, radius, kHole);
  } else {
    image.FillRounded(face.Shifted(1, 1), radius, kCastShadow);
  }
  auto inside = [&](int x, int y) { return InsideRounded(cap, radius, x, y); };
  auto edge = [&](int x, int y) {
    return inside(x, y) && (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
  };
  int middle = cap.y + cap.h / 2;
  for (int y = cap.y; y < cap.Bottom(); ++y) {
    for (int x = cap.x; x < cap.Right(); ++x) {
      if (!inside(x, y)) continue;
      Rgb c;
      if (edge(x, y)) {
        c = kCapEdge;
      } else if (state == Cap::Disabled) {
        c = kCapDisabled;
      } else if (edge(x, y - 1) || edge(x - 1, y)) {
        c = pressed ? kCapBottom : kCapTop;  // the rim that faces the light
      } else if (edge(x, y + 1) || edge(x + 1, y)) {
        c = pressed ? kCapPressed : kCapBottom;
      } else if (pressed) {
        c = kCapPressed;
      } else {
        c = y < middle ? kCapFace : kCapFaceLow;
      }
      image.Set(x, y, c);
    }
  }
  return pressed ? 1 : 0;
}

Rgb SymbolColour(Cap state) {
  switch (state) {
    case Cap::Pressed: return colour::kSymbolPressed;
    case Cap::Disabled: return colour::kCapFace;
    case Cap::Raised: break;
  }
  return colour::kSymbol;
}

void EngraveFrame(Image& image, const Box& box) {
  image.FrameRounded(box.Shifted(1, 1), 2, colour::kEngraveLight);
  image.FrameRounded(box, 2, colour::kEngraveDark);
}

void EngraveFrameWithTitle(Image& image, const Box& box, int gapWidth) {
  EngraveFrame(image, box);
  int gapX = box.x + (box.w - gapWidth) / 2;
  for (int x = gapX; x < gapX + gapWidth; ++x) {
    image.Set(x, box.y, BrushAt(x, box.y));
    image.Set(x + 1, box.y + 1, BrushAt(x + 1, box.y + 1));
  }
}

}  // namespace art
