// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/fltk/FltkImages.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Resources.h"

namespace platform::ui {
namespace {

// The sizes desktops ask for: task lists and captions, the switcher, large icon views.
constexpr std::array<int, 3> kIconSizes = {16, kStandardIconSize, 48};

}  // namespace

std::vector<unsigned char> IconRgba(const IconImage& icon) {
  const size_t pixels = static_cast<size_t>(icon.size) * icon.size;
  std::vector<unsigned char> rgba(pixels * kRgbaBytes);
  for (size_t i = 0; i < pixels; ++i) {
    uint32_t argb = icon.pixels[i];
    unsigned char* px = &rgba[i * kRgbaBytes];
    px[0] = static_cast<unsigned char>(argb >> 16);
    px[1] = static_cast<unsigned char>(argb >> 8);
    px[2] = static_cast<unsigned char>(argb);
    px[3] = static_cast<unsigned char>(argb >> 24);
  }
  return rgba;
}

bool ShowResourceCursor(Fl_Window& window, uint16_t cursorId, int zoom) {
  const CursorResource* cursor = LoadCursorResource(cursorId);
  if (!cursor) return false;
  zoom = std::max(1, zoom);
  int width = cursor->width * zoom;
  int height = cursor->height * zoom;
  // Every cursor pixel becomes a zoom x zoom square, so the label stays as sharp as the panel.
  std::vector<uchar> rgba(static_cast<size_t>(width) * height * kRgbaBytes);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t value = cursor->pixels[static_cast<size_t>(y / zoom) * cursor->width + x / zoom];
      uchar level = value == kCursorPixelBlack ? 0 : 255;
      uchar* pixel = &rgba[(static_cast<size_t>(y) * width + x) * kRgbaBytes];
      pixel[0] = pixel[1] = pixel[2] = level;
      pixel[3] = value == kCursorPixelTransparent ? 0 : 255;
    }
  }
  Fl_RGB_Image image(rgba.data(), width, height, kRgbaBytes);
  // The toolkit makes its own cursor of it.
  window.cursor(&image, cursor->hotX * zoom, cursor->hotY * zoom);
  return true;
}

bool ApplyIcon(Fl_Window& window, uint16_t iconId) {
  std::vector<std::vector<uchar>> buffers;
  std::vector<std::unique_ptr<Fl_RGB_Image>> images;
  const IconImage* previous = nullptr;
  for (int size : kIconSizes) {
    const IconImage* icon = LoadIconResource(iconId, size);
    if (!icon || icon == previous) continue;  // the table may hold fewer sizes than we ask for
    previous = icon;
    std::vector<uchar>& rgba = buffers.emplace_back(IconRgba(*icon));
    images.push_back(std::make_unique<Fl_RGB_Image>(rgba.data(), icon->size, icon->size, kRgbaBytes));
  }
  if (images.empty()) return false;
  std::vector<const Fl_RGB_Image*> list;
  for (const auto& image : images) list.push_back(image.get());
  window.icons(list.data(), static_cast<int>(list.size()));  // the window keeps copies
  return true;
}

}  // namespace platform::ui
