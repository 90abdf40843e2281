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
}

Rect BackingPicture::CopyBitmap(int x, int y, const BitmapResource& bitmap) {
  Rect changed = Intersect({x, y, x + bitmap.width, y + bitmap.height}, {0, 0, width_, height_});
  for (int py = changed.top; py < changed.bottom; ++py) {
    const uint8_t* source = bitmap.pixels + static_cast<size_t>(py - y) * bitmap.width;
    uint8_t* target = &rgb_[(static_cast<size_t>(py) * width_ + changed.left) * kBytesPerPixel];
    for (int px = changed.left; px < changed.right; ++px) {
      uint32_t colour = bitmap.palette[source[px - x] & kPaletteMask];
      *target++ = static_cast<uint8_t>(colour >> 16);
      *target++ = static_cast<uint8_t>(colour >> 8);
      *target++ = static_cast<uint8_t>(colour);
    }
  }
  return changed;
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
    for (int sx = covered.left; sx < covered.right; ++sx) {
      const uint8_t* p = row + static_cast<size_t>(sx / zoom_) * kBytesPerPixel;
      target = std::copy(p, p + kBytesPerPixel, target);
    }
  }
  return covered;
}

}  // namespace platform::ui
