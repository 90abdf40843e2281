// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon (id 2): a compact disc seen from above, its silver face catching a
// rainbow sheen, drawn smooth with alpha at every size the desktop asks for.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ArtSet.h"

namespace art {
namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kSamples = 4;  // per axis, for smooth edges

struct Colour {
  double r, g, b, a;
};

Colour Mix(const Colour& p, const Colour& q, double t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}

// The disc at a point given in units of its radius (0 centre, 1 rim).
Colour DiscAt(double x, double y) {
  double d = std::hypot(x, y);
  if (d > 1.0 || d < 0.15) return {0, 0, 0, 0};
  if (d > 0.965) return {0.45, 0.47, 0.50, 1};    // the rim
  if (d < 0.21) return {0.78, 0.80, 0.83, 0.55};  // clear plastic round the hole
  if (d < 0.34) return {0.86, 0.88, 0.90, 1};     // the clamping ring
  if (d < 0.36) return {0.60, 0.62, 0.65, 1};
  double angle = std::atan2(y, x);
  // Silver, with the light's reflection as two opposed bands of colour.
  double sheen = std::pow(std::fabs(std::cos(angle - std::numbers::pi / 4)), 6.0);
  double hue = (angle + std::numbers::pi) / (2 * std::numbers::pi) * 6.0 + d * 2.0;
  Colour rainbow{0.5 + 0.5 * std::cos(hue), 0.5 + 0.5 * std::cos(hue - 2.1), 0.5 + 0.5 * std::cos(hue + 2.1),
                 1};
  Colour silver{0.80 - 0.15 * d, 0.82 - 0.14 * d, 0.86 - 0.12 * d, 1};
  return Mix(silver, rainbow, 0.55 * sheen);
}

Image DiscIcon(int size) {
  Image im(size, size, 0);
  double half = size / 2.0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Colour sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          double px = (x + (sx + 0.5) / kSamples - half) / (half - 0.5);
          double py = (y + (sy + 0.5) / kSamples - half) / (half - 0.5);
          Colour c = DiscAt(px, py);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      double n = kSamples * kSamples;
      double a = sum.a / n;
      if (a <= 0) continue;
      auto channel = [&](double v) {
        return static_cast<uint32_t>(std::clamp(v / sum.a, 0.0, 1.0) * 255 + 0.5);
      };
      uint32_t alpha = static_cast<uint32_t>(std::clamp(a, 0.0, 1.0) * 255 + 0.5);
      im.Set(x, y, alpha << 24 | channel(sum.r) << 16 | channel(sum.g) << 8 | channel(sum.b));
    }
  return im;
}

}  // namespace

void DrawAppIcon(ArtSet& art) {
  for (int size : kSizes) art.AddIcon(tarvik::resources::kAppIconId, DiscIcon(size));
}

}  // namespace art
