// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Colours.h"

namespace art {

// Collects the pictures under their resource ids and checks bitmaps and cursors as they come in,
// so a bad one is refused with an exception naming its id. DrawEverything passes one set through
// the drawing groups and returns it filled. PaletteOf lists a picture's distinct colours in order
// of first appearance, and AddBitmap holds its length against the colour limit.
std::vector<Rgb> PaletteOf(const Image& image) {
  std::vector<Rgb> palette;
  for (Rgb c : image.Pixels())
    if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
  return palette;
}

void ArtSet::AddBitmap(uint16_t id, Image image) {
  // Without this test emplace would silently keep the first picture and drop the second.
  if (bitmaps_.count(id)) throw std::runtime_error("bitmap " + std::to_string(id) + " drawn twice");
  size_t colours = PaletteOf(image).size();
  if (colours > kMaxColours)
    throw std::runtime_error("bitmap " + std::to_string(id) + " uses " + std::to_string(colours) +
                             " colours");
  bitmaps_.emplace(id, std::move(image));
}

void ArtSet::AddCursor(uint16_t id, Image image) {
  if (cursors_.count(id)) throw std::runtime_error("cursor " + std::to_string(id) + " drawn twice");
  if (image.Width() != kCursorSize || image.Height() != kCursorSize)
    throw std::runtime_error("cursor " + std::to_string(id) + " is not 32 x 32");
  for (Rgb c : image.Pixels())
    if (c != colour::kCursorClear && c != colour::kCursorBlack && c != colour::kCursorWhite)
      throw std::runtime_error("cursor " + std::to_string(id) + " has a colour besides black and white");
  cursors_.emplace(id, CursorArt{std::move(image)});
}

// The multimap takes several images under one id, which the application icon needs for its sizes.
void ArtSet::AddIcon(uint16_t id, Image argb) { icons_.emplace(id, std::move(argb)); }

const Image& ArtSet::Bitmap(uint16_t id) const {
  auto it = bitmaps_.find(id);
  if (it == bitmaps_.end()) throw std::runtime_error("bitmap " + std::to_string(id) + " is missing");
  return it->second;
}

ArtSet DrawEverything() {
  ArtSet art;
  DrawBody(art);
  DrawButtons(art);
  DrawRockers(art);
  DrawLamps(art);
  DrawLcdParts(art);
  DrawLcdScreens(art);
  DrawCursors(art);
  DrawAppIcon(art);
  return art;
}

}  // namespace art
