// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture behind the player's client area: what every DrawBitmap leaves there, kept in
// true colour at 1x so that the screen can be refreshed from it at any time (exposes,
// restores) without asking the owner to paint. The screen may show it enlarged by a whole
// zoom factor; every coordinate the owner sees stays at 1x.

#include <cstdint>
#include <vector>

#include "platform/ui/Resources.h"
#include "platform/ui/Window.h"

namespace platform::ui {

class BackingPicture {
 public:
  static constexpr int kBytesPerPixel = 3;  // R, G, B as the toolkit's image drawing takes them

  // A new size clears the picture to black.
  void Resize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Copies the bitmap unscaled with its top-left corner at (x, y), clipped to the picture;
  // returns the part of the picture that changed (empty when none did).
  Rect CopyBitmap(int x, int y, const BitmapResource& bitmap);
  uint32_t PixelAt(int x, int y) const;  // 0xRRGGBB, 0 outside

  void SetZoom(int zoom);
  int Zoom() const { return zoom_; }
  // Between picture (1x) and screen coordinates of the client area.
  Rect ToScreen(const Rect& pictureRect) const;
  Point ToPicture(Point screenPoint) const;

  // The screen pixels of screenRect (clipped to the zoomed picture) as RGB rows, and the
  // rectangle they cover.
  Rect ScreenPixels(const Rect& screenRect, std::vector<uint8_t>& rgb) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int zoom_ = 1;
  std::vector<uint8_t> rgb_;  // width_ * height_ pixels at 1x
  // Where a bitmap was copied and is still whole: copying it there again changes nothing, and
  // the LCD draws the same digits at every tick while the player stands still.
  struct Placed {
    Rect area;
    const uint8_t* pixels;
    const uint32_t* palette;
  };
  std::vector<Placed> placed_;
};

}  // namespace platform::ui
