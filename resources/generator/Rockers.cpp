// SPDX-License-Identifier: GPL-3.0-or-later
// The rockers (VOLUME and DISC CHANGE) and the BALANCE bar: one cap split into parts, of
// which the pressed part sinks while the rest stays up; and their blank, unusable faces.

#include "ArtSet.h"
#include "Colours.h"
#include "FaceSizes.h"
#include "Font.h"
#include "Surface.h"

namespace art {
namespace {

using tarvik::Point;

constexpr int kRockerW = kRockerFace.w, kRockerH = kRockerFace.h;
constexpr int kBarW = kBalanceFace.w, kBarH = kBalanceFace.h;
constexpr int kRadius = 4;

// A cap split at the given columns (a bar) or rows (a rocker); `pressed` sinks one part.
struct Split {
  bool vertical;  // true: parts stacked top to bottom
  int cuts[2];    // the first pixel of the second and third parts; 0 when unused
};

int PartOf(const Split& split, int pos) {
  if (pos < split.cuts[0]) return 0;
  if (split.cuts[1] == 0 || pos < split.cuts[1]) return 1;
  return 2;
}

Image SplitCap(Point at, int w, int h, const Split& split, int pressedPart, bool blank) {
  Image raised = PanelPatch(at, w, h);
  DrawCap(raised, {0, 0, w - 1, h - 1}, blank ? Cap::Disabled : Cap::Raised, kRadius);
  if (pressedPart < 0) {
    // The grooves between the parts.
    for (int cut : split.cuts) {
      if (cut == 0) continue;
      if (split.vertical) {
        raised.HLine(2, w - 4, cut - 1, colour::kCapEdge);
      } else {
        raised.VLine(cut - 1, 2, h - 4, colour::kCapEdge);
      }
    }
    return raised;
  }
  Image pressed = PanelPatch(at, w, h);
  DrawCap(pressed, {0, 0, w - 1, h - 1}, Cap::Pressed, kRadius);
  Image out = SplitCap(at, w, h, split, -1, blank);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (PartOf(split, split.vertical ? y : x) == pressedPart) out.Set(x, y, pressed.At(x, y));
  return out;
}

// The marking of each part, moved with its part when that part is pressed.
void Plus(Image& im, int cx, int cy, Rgb c) {
  im.HLine(cx - 2, cx + 2, cy, c);
  im.VLine(cx, cy - 2, cy + 2, c);
}
void Minus(Image& im, int cx, int cy, Rgb c) { im.HLine(cx - 2, cx + 2, cy, c); }

constexpr Split kRockerSplit{true, {16, 0}};

Image Rocker(Point at, int pressedPart) {
  Image im = SplitCap(at, kRockerW, kRockerH, kRockerSplit, pressedPart, false);
  int up = pressedPart == 0 ? 1 : 0, down = pressedPart == 1 ? 1 : 0;
  Plus(im, 7 + up, 8 + up, pressedPart == 0 ? colour::kSymbolPressed : colour::kSymbol);
  Minus(im, 7 + down, 23 + down, pressedPart == 1 ? colour::kSymbolPressed : colour::kSymbol);
  return im;
}

constexpr Split kBarSplit{false, {15, 25}};

Image BalanceBar(int pressedPart) {
  Point at = Layout().balanceButton;
  Image im = SplitCap(at, kBarW, kBarH, kBarSplit, pressedPart, false);
  auto shift = [&](int part) { return pressedPart == part ? 1 : 0; };
  auto ink = [&](int part) { return pressedPart == part ? colour::kSymbolPressed : colour::kSymbol; };
  DrawText(im, FontSize::Small, 6 + shift(0), 5 + shift(0), "L", ink(0));
  im.Fill({19 + shift(1), 6 + shift(1), 2, 2}, ink(1));
  DrawText(im, FontSize::Small, 31 + shift(2), 5 + shift(2), "R", ink(2));
  return im;
}

}  // namespace

void DrawRockers(ArtSet& art) {
  const PanelLayout& L = Layout();
  art.AddBitmap(bitmap::kRockerUp, Rocker(L.volumeRocker, -1));
  art.AddBitmap(bitmap::kRockerPlusDown, Rocker(L.volumeRocker, 0));
  art.AddBitmap(bitmap::kRockerMinusDown, Rocker(L.volumeRocker, 1));
  // Without a usable volume control, or with a single drive, the rocker shows no marks.
  art.AddBitmap(bitmap::kVolumeRockerBlank,
                SplitCap(L.volumeRocker, kRockerW, kRockerH, kRockerSplit, -1, true));
  art.AddBitmap(bitmap::kDiscRockerBlank, SplitCap(L.discRocker, kRockerW, kRockerH, kRockerSplit, -1, true));

  art.AddBitmap(bitmap::kBalanceUp, BalanceBar(-1));
  art.AddBitmap(bitmap::kBalanceLeftDown, BalanceBar(0));
  art.AddBitmap(bitmap::kBalanceCentreDown, BalanceBar(1));
  art.AddBitmap(bitmap::kBalanceRightDown, BalanceBar(2));
  Image blank = PanelPatch(L.balanceButton, kBarW, kBarH);
  DrawCap(blank, {0, 0, kBarW - 1, kBarH - 1}, Cap::Disabled, kRadius);
  art.AddBitmap(bitmap::kWideButtonBlank, blank);
}

}  // namespace art
