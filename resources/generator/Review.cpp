// SPDX-License-Identifier: GPL-3.0-or-later
#include "Review.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Colours.h"
#include "Font.h"
#include "PanelMock.h"
#include "Png.h"
#include "Surface.h"

namespace art {
namespace {

// Writes the artwork out as PNG files and gathers the same pictures on one labelled contact sheet.
// WriteReview saves each bitmap, cursor and icon at its own size and adds a zoomed copy to a list
// of tiles, which Sheet then arranges in rows. Tiles and sheet hold ARGB pixels, so plain RGB
// pictures and colour-keyed cursors are converted before they join the list.
constexpr uint32_t kOpaque = 0xFF000000u;
constexpr Rgb kSheetBack = 0x34373A;
constexpr Rgb kSheetText = 0xE8E8E8;
constexpr int kZoom = 2;
constexpr int kSheetWidth = 1400;
constexpr int kGap = 14;

struct Tile {
  std::string label;
  Image picture;  // ARGB, already zoomed
};

// Sets the alpha byte of every pixel, since the sheet is saved with its alpha and a zero there
// would make the bitmap invisible.
Image Opaque(const Image& rgb) {
  Image out(rgb.Width(), rgb.Height());
  for (int y = 0; y < rgb.Height(); ++y)
    for (int x = 0; x < rgb.Width(); ++x) out.Set(x, y, kOpaque | rgb.At(x, y));
  return out;
}

// Transparency is shown as a light checkerboard.
Image OverChecks(const Image& argb) {
  Image out(argb.Width(), argb.Height());
  for (int y = 0; y < argb.Height(); ++y)
    for (int x = 0; x < argb.Width(); ++x) {
      uint32_t p = argb.At(x, y);
      uint32_t a = p >> 24;
      uint32_t check = ((x / 4 + y / 4) % 2) ? 0x9A9A9A : 0xC8C8C8;
      // Mixes one channel by alpha and puts it back in its place. With f = 255, a = 128 and b =
      // 200 it gives 58040 / 255 = 227; the result never exceeds 255, so it cannot spill into the
      // next channel.
      auto blend = [&](int shift) {
        uint32_t f = (p >> shift) & 0xFF, b = (check >> shift) & 0xFF;
        return ((f * a + b * (255 - a)) / 255) << shift;
      };
      out.Set(x, y, kOpaque | blend(16) | blend(8) | blend(0));
    }
  return out;
}

// Turns the key colour kCursorClear into fully transparent pixels and makes all others opaque.
Image CursorArgb(const Image& cursor) {
  Image out(cursor.Width(), cursor.Height());
  for (int y = 0; y < cursor.Height(); ++y)
    for (int x = 0; x < cursor.Width(); ++x) {
      Rgb c = cursor.At(x, y);
      out.Set(x, y, c == colour::kCursorClear ? 0 : kOpaque | c);
    }
  return out;
}

// Works in two passes, because the sheet's height is known only once every tile has its place.
// places runs parallel to tiles, index for index.
Image Sheet(const std::vector<Tile>& tiles) {
  int labelHeight = FontHeight(FontSize::Small) * kZoom + 6;
  // Lay the tiles out in rows.
  struct Placed {
    int x, y;
  };
  std::vector<Placed> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Tile& t : tiles) {
    int w = std::max(t.picture.Width(), TextWidth(FontSize::Small, t.label) * kZoom);
    // The second test keeps a tile that is too wide for the sheet from leaving an empty row when
    // it already stands first.
    if (x + w + kGap > kSheetWidth && x > kGap) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += w + kGap;
    rowHeight = std::max(rowHeight, t.picture.Height() + labelHeight);
  }
  // y moves on only at a row break, so the last row's height is added here.
  Image sheet(kSheetWidth, y + rowHeight + kGap, kOpaque | kSheetBack);
  for (size_t i = 0; i < tiles.size(); ++i) {
    Image label(TextWidth(FontSize::Small, tiles[i].label), FontHeight(FontSize::Small),
                kOpaque | kSheetBack);
    DrawText(label, FontSize::Small, 0, 0, tiles[i].label, kOpaque | kSheetText);
    sheet.Paste(label.Scaled(kZoom), places[i].x, places[i].y);
    sheet.Paste(tiles[i].picture, places[i].x, places[i].y + labelHeight);
  }
  return sheet;
}

}  // namespace

// The directory must already exist, as opening a file does not create it.
void WriteReview(const std::string& dir, const ArtSet& art) {
  std::vector<Tile> tiles;
  for (const auto& [id, image] : art.Bitmaps()) {
    WritePng(dir + "/bitmap-" + std::to_string(id) + ".png", image, false);
    tiles.push_back({std::to_string(id), Opaque(image).Scaled(kZoom)});
  }
  for (const auto& [id, cursor] : art.Cursors()) {
    Image argb = CursorArgb(cursor.image);
    WritePng(dir + "/cursor-" + std::to_string(id) + ".png", argb, true);
    // The checks go on after the zoom, so their squares stay 4 sheet pixels wide.
    tiles.push_back({"CURSOR " + std::to_string(id), OverChecks(argb.Scaled(kZoom))});
  }
  for (const auto& [id, icon] : art.Icons()) {
    // The width is part of the name so that sizes sharing an id get separate files.
    std::string name = std::to_string(id) + "-" + std::to_string(icon.Width());
    WritePng(dir + "/icon-" + name + ".png", icon, true);
    tiles.push_back(
        {"ICON " + std::to_string(id) + " " + std::to_string(icon.Width()), OverChecks(icon.Scaled(kZoom))});
  }
  WritePng(dir + "/contact-sheet.png", Sheet(tiles), true);
  WritePng(dir + "/panel-mock.png", FirstPaintMock(art).Scaled(kZoom), false);
  WritePng(dir + "/panel-mock-playing.png", PlayingMock(art).Scaled(kZoom), false);
}

}  // namespace art
