// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/BackingPicture.h"

#include <algorithm>

namespace platform::ui {
namespace {
constexpr uint8_t kPaletteMask = 0x0F;  // a 16-colour bitmap indexes 16 palette entries

Rect Intersect(const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right <= r.left || r.bottom <= r.top) return {};
  return r;
}
}  // namespace

void BackingPicture::Resize(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  rgb_.assign(static_cast<size_t>(width_) * height_ * kBytesPerPixel, 0);
  placed_.clear();
}

Rect BackingPicture::CopyBitmap(int x, int y, const BitmapResource& bitmap) {
  // Only the pixels that really change count: the LCD is drawn again at every tick, mostly
  // with what it already shows, and what did not change need not go to the screen.
  const Rect area{x, y, x + bitmap.width, y + bitmap.height};
  auto same = [&](const Placed& p) {
    return p.area == area && p.pixels == bitmap.pixels && p.palette == bitmap.palette;
  };
  if (std::any_of(placed_.begin(), placed_.end(), same)) return {};
  std::erase_if(placed_, [&](const Placed& p) { return Intersect(p.area, area).Width() > 0; });
  placed_.push_back({area, bitmap.pixels, bitmap.palette});
  Rect clipped = Intersect(area, {0, 0, width_, height_});
  Rect changed{clipped.right, clipped.bottom, clipped.left, clipped.top};
  for (int py = clipped.top; py < clipped.bottom; ++py) {
    const uint8_t* source = bitmap.pixels + static_cast<size_t>(py - y) * bitmap.width;
    uint8_t* target = &rgb_[(static_cast<size_t>(py) * width_ + clipped.left) * kBytesPerPixel];
    for (int px = clipped.left; px < clipped.right; ++px, target += kBytesPerPixel) {
      uint32_t colour = bitmap.palette[source[px - x] & kPaletteMask];
      const uint8_t r = static_cast<uint8_t>(colour >> 16);
      const uint8_t g = static_cast<uint8_t>(colour >> 8);
      const uint8_t b = static_cast<uint8_t>(colour);
      if (target[0] == r && target[1] == g && target[2] == b) continue;
      target[0] = r;
      target[1] = g;
      target[2] = b;
      changed.left = std::min(changed.left, px);
      changed.right = std::max(changed.right, px + 1);
      changed.top = std::min(changed.top, py);
      changed.bottom = std::max(changed.bottom, py + 1);
    }
  }
  return changed.left < changed.right ? changed : Rect{};
}

uint32_t BackingPicture::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const uint8_t* p = &rgb_[(static_cast<size_t>(y) * width_ + x) * kBytesPerPixel];
  return (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
}

void BackingPicture::SetZoom(int zoom) { zoom_ = std::max(1, zoom); }

Rect BackingPicture::ToScreen(const Rect& r) const {
  return {r.left * zoom_, r.top * zoom_, r.right * zoom_, r.bottom * zoom_};
}

Point BackingPicture::ToPicture(Point p) const {
  // Rounds towards minus infinity, so that points left of or above the window stay outside.
  auto down = [this](int v) { return v >= 0 ? v / zoom_ : -((-v + zoom_ - 1) / zoom_); };
  return {down(p.x), down(p.y)};
}

Rect BackingPicture::ScreenPixels(const Rect& screenRect, std::vector<uint8_t>& rgb) const {
  Rect covered = Intersect(screenRect, ToScreen({0, 0, width_, height_}));
  rgb.resize(static_cast<size_t>(covered.Width()) * covered.Height() * kBytesPerPixel);
  uint8_t* target = rgb.data();
  for (int sy = covered.top; sy < covered.bottom; ++sy) {
    const uint8_t* row = &rgb_[static_cast<size_t>(sy / zoom_) * width_ * kBytesPerPixel];
    if (zoom_ == 1) {  // unzoomed, a row of the screen is a run of the picture's
      const uint8_t* from = row + static_cast<size_t>(covered.left) * kBytesPerPixel;
      target = std::copy(from, from + static_cast<size_t>(covered.Width()) * kBytesPerPixel, target);
      continue;
    }
    for (int sx = covered.left; sx < covered.right; ++sx) {
      const uint8_t* p = row + static_cast<size_t>(sx / zoom_) * kBytesPerPixel;
      target = std::copy(p, p + kBytesPerPixel, target);
    }
  }
  return covered;
}

}  // namespace platform::ui
