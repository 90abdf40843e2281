// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A true-colour picture the artwork is drawn on, with the few primitives the panel needs.
// Pictures destined for bitmaps are later reduced to their palette (at most 16 colours).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

using Rgb = uint32_t;  // 0xRRGGBB, or 0xAARRGGBB for icons and the review sheets

struct Box {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  int Right() const { return x + w; }   // one past the last column
  int Bottom() const { return y + h; }  // one past the last row
  Box Inset(int d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box Shifted(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
};

// Whether pixel (x, y) lies inside the box with its corners rounded by `radius`.
bool InsideRounded(const Box& b, int radius, int x, int y);

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgb fill = 0);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
  const std::vector<Rgb>& Pixels() const { return pixels_; }

  // Every primitive clips to the picture.
  void Set(int x, int y, Rgb c);
  void Fill(const Box& b, Rgb c);
  void HLine(int x0, int x1, int y, Rgb c);  // x0..x1 inclusive
  void VLine(int x, int y0, int y1, Rgb c);  // y0..y1 inclusive
  void Frame(const Box& b, Rgb c);           // one-pixel outline
  // A filled rectangle whose corners are cut by `radius` pixels (a small rounded box).
  void FillRounded(const Box& b, int radius, Rgb c);
  void FrameRounded(const Box& b, int radius, Rgb c);
  // Filled triangle with integer corners (pixel centres inside the triangle are painted).
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c);
  // Filled ellipse inside the box.
  void FillEllipse(const Box& b, Rgb c);
  // Copies src with its top-left at (x, y); with `keyed`, pixels equal to key are skipped.
  void Paste(const Image& src, int x, int y);
  void PasteKeyed(const Image& src, int x, int y, Rgb key);
  Image Crop(const Box& b) const;
  // Each pixel becomes a factor x factor block.
  Image Scaled(int factor) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

}  // namespace art
