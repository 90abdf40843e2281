// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's resources as the platform sees them: bitmaps, cursors and icons looked up by
// their numeric id in a table that the program installs at start. Every lookup is a fresh
// "load": nothing is cached by the caller.

#include <cstdint>
#include <span>

namespace platform::ui {

// A 16-colour picture: one palette index (0..15) per pixel, row by row.
struct BitmapResource {
  uint16_t id;
  uint16_t width;
  uint16_t height;
  const uint8_t* pixels;    // width * height indices
  const uint32_t* palette;  // 16 colours, 0xRRGGBB
};

// The values of a cursor's pixels.
inline constexpr uint8_t kCursorPixelTransparent = 0;
inline constexpr uint8_t kCursorPixelBlack = 1;
inline constexpr uint8_t kCursorPixelWhite = 2;

// A two-colour cursor with transparency, 32 x 32 at 1x.
struct CursorResource {
  uint16_t id;
  uint16_t width;
  uint16_t height;
  uint16_t hotX;
  uint16_t hotY;
  const uint8_t* pixels;  // a kCursorPixel value each
};

// The desktop's standard icon size at zoom 1: a dialog's or a message box's icon, the icon
// of a minimised window.
inline constexpr int kStandardIconSize = 32;

// One size of an icon, in true colour with alpha.
struct IconImage {
  uint16_t id;
  uint16_t size;           // square: size x size
  const uint32_t* pixels;  // 0xAARRGGBB
};

struct ResourceTable {
  std::span<const BitmapResource> bitmaps;
  std::span<const CursorResource> cursors;
  std::span<const IconImage> icons;
};

// Installs the table the lookups search (not owned; must outlive every lookup).
void InstallResources(const ResourceTable* table);

// Null when there is no such resource (or a test withholds it).
const BitmapResource* LoadBitmapResource(uint16_t id);
const CursorResource* LoadCursorResource(uint16_t id);
// The icon image of that id closest to the size asked for, or null.
const IconImage* LoadIconResource(uint16_t id, int size);

namespace testing {
// Makes LoadBitmapResource fail for id, as if the resource were missing; false gives it back.
void WithholdBitmap(uint16_t id, bool withheld = true);
}  // namespace testing

}  // namespace platform::ui
