// SPDX-License-Identifier: GPL-3.0-or-later
// The round CD IN and AUX IN lamps: a chrome bezel around a green lens, lit, dark, or (when
// there is no input to choose) a grey cap.

#include <cmath>

#include "ArtSet.h"
#include "Colours.h"
#include "FaceSizes.h"
#include "Surface.h"

namespace art {
namespace {

constexpr int kSize = kLampFace.w;
constexpr double kCentre = 8.0;
constexpr double kOuter = 8.2;  // the bezel's edge
constexpr double kLens = 5.3;

enum class Lens { Lit, Dark, Blank };

Image Lamp(Lens lens) {
  using namespace colour;
  Image im = PanelPatch(Layout().cdInLamp, kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      double dx = x - kCentre, dy = y - kCentre;
      double d = std::sqrt(dx * dx + dy * dy);
      // Facing the light (upper left) or away from it, as a value from -1 to 1.
      double facing = d > 0 ? -(dx + dy) / (d * std::sqrt(2.0)) : 0;
      double shadowD = std::hypot(dx - 1, dy - 1);
      if (d > kOuter) {
        if (shadowD <= kOuter) im.Set(x, y, kCastShadow);
        continue;
      }
      if (d > kOuter - 1.0) {
        im.Set(x, y, kCapEdge);
      } else if (d > kLens + 0.9) {
        im.Set(x, y, facing > 0.3 ? kChrome : facing < -0.3 ? kChromeDark : kBrushMid);
      } else if (d > kLens) {
        im.Set(x, y, kCapEdge);  // the lens sits in a dark seat
      } else {
        bool glint = std::hypot(dx + 2, dy + 2) < 1.3;
        switch (lens) {
          case Lens::Lit: im.Set(x, y, glint ? kGreenGlow : d < 3.2 ? kGreenLit : kGreenMid); break;
          case Lens::Dark: im.Set(x, y, glint ? kCapTop : d > 4.2 ? kGreenOffRim : kGreenOff); break;
          case Lens::Blank: im.Set(x, y, glint ? kCapTop : kCapDisabled); break;
        }
      }
    }
  }
  return im;
}

}  // namespace

void DrawLamps(ArtSet& art) {
  art.AddBitmap(bitmap::kLampUnlit, Lamp(Lens::Dark));
  art.AddBitmap(bitmap::kLampLit, Lamp(Lens::Lit));
  art.AddBitmap(bitmap::kLampBlank, Lamp(Lens::Blank));
}

}  // namespace art
