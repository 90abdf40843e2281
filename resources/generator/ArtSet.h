// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every picture the program carries, by resource id, as the drawing code makes them.

#include <cstdint>
#include <map>
#include <vector>

#include "Image.h"
#include "resources/ResourceIds.h"

namespace art {

namespace bitmap = tarvik::bitmap;
namespace cursor = tarvik::cursor;

inline constexpr int kMaxColours = 16;  // the pictures are 16-colour bitmaps
inline constexpr int kCursorSize = 32;

struct CursorArt {
  Image image;  // colour::kCursorClear, kCursorBlack or kCursorWhite per pixel
};

class ArtSet {
 public:
  // Throws std::runtime_error naming the id when it is taken twice or uses too many colours.
  void AddBitmap(uint16_t id, Image image);
  void AddCursor(uint16_t id, Image image);
  void AddIcon(uint16_t id, Image argb);

  const std::map<uint16_t, Image>& Bitmaps() const { return bitmaps_; }
  const std::map<uint16_t, CursorArt>& Cursors() const { return cursors_; }
  const std::multimap<uint16_t, Image>& Icons() const { return icons_; }
  const Image& Bitmap(uint16_t id) const;  // throws when missing

 private:
  std::map<uint16_t, Image> bitmaps_;
  std::map<uint16_t, CursorArt> cursors_;
  std::multimap<uint16_t, Image> icons_;
};

// The distinct colours of a picture in the order they first appear.
std::vector<Rgb> PaletteOf(const Image& image);

// The groups of pictures, one drawing file each.
void DrawBody(ArtSet& art);
void DrawButtons(ArtSet& art);
void DrawRockers(ArtSet& art);
void DrawLamps(ArtSet& art);
void DrawLcdParts(ArtSet& art);
void DrawLcdScreens(ArtSet& art);
void DrawCursors(ArtSet& art);
void DrawAppIcon(ArtSet& art);

// All of them.
ArtSet DrawEverything();

}  // namespace art
