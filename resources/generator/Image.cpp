// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace art {

// Paints shapes, copies and enlargements into a row-by-row array of pixels. Every write here ends
// in Set, which drops coordinates outside the picture, so shapes may hang over an edge. Reads go
// through At, which has no such check. The rounded fill and outline both ask InsideRounded about
// each pixel, so they agree on the same corners.
Image::Image(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

void Image::Set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Image::Fill(const Box& b, Rgb c) {
  for (int y = b.y; y < b.Bottom(); ++y)
    for (int x = b.x; x < b.Right(); ++x) Set(x, y, c);
}

void Image::HLine(int x0, int x1, int y, Rgb c) {
  for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) Set(x, y, c);
}

void Image::VLine(int x, int y0, int y1, Rgb c) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y) Set(x, y, c);
}

// Right and Bottom are one past the box while the line calls include both ends, hence each - 1.
void Image::Frame(const Box& b, Rgb c) {
  HLine(b.x, b.Right() - 1, b.y, c);
  HLine(b.x, b.Right() - 1, b.Bottom() - 1, c);
  VLine(b.x, b.y, b.Bottom() - 1, c);
  VLine(b.Right() - 1, b.y, b.Bottom() - 1, c);
}

bool InsideRounded(const Box& b, int radius, int x, int y) {
  if (x < b.x || y < b.y || x >= b.Right() || y >= b.Bottom()) return false;
  // A radius above half the shorter side is cut to that half, so opposite corners can't overlap.
  int r = std::min({radius, b.w / 2, b.h / 2});
  if (r <= 0) return true;
  int fromEdgeY = std::min(y - b.y, b.Bottom() - 1 - y);
  int fromEdgeX = std::min(x - b.x, b.Right() - 1 - x);
  if (fromEdgeY >= r || fromEdgeX >= r) return true;
  // Radius 1 drops just the corner pixel; radius 2 drops three, those with distances (0,0), (1,0)
  // and (0,1).
  if (r <= 2) return fromEdgeX + fromEdgeY >= r;  // small corners are a diagonal step
  // Larger corners follow a circle through the pixel centres.
  double dx = r - fromEdgeX - 0.5, dy = r - fromEdgeY - 0.5;
  // With r = 4, the pixel at distances (0,1) gives 12.25 + 6.25 = 18.5, over 16, so it is cut;
  // (0,2) gives 14.5 and stays.
  return dx * dx + dy * dy <= r * r;
}

void Image::FillRounded(const Box& b, int radius, Rgb c) {
  for (int y = b.y; y < b.Bottom(); ++y)
    for (int x = b.x; x < b.Right(); ++x)
      if (InsideRounded(b, radius, x, y)) Set(x, y, c);
}

// A pixel belongs to the outline if it is inside but one of its four direct neighbours is not.
// Diagonal neighbours aren't tested, so the line steps diagonally round a corner.
void Image::FrameRounded(const Box& b, int radius, Rgb c) {
  for (int y = b.y; y < b.Bottom(); ++y)
    for (int x = b.x; x < b.Right(); ++x)
      if (InsideRounded(b, radius, x, y) &&
          (!InsideRounded(b, radius, x - 1, y) || !InsideRounded(b, radius, x + 1, y) ||
           !InsideRounded(b, radius, x, y - 1) || !InsideRounded(b, radius, x, y + 1)))
        Set(x, y, c);
}

void Image::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgb c) {
  auto edge = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  double area = edge(x0, y0, x1, y1, x2, y2);
  // Corners on one line enclose nothing, and the weights below divide by this value.
  if (area == 0) return;
  int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
  int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  for (int y = minY; y <= maxY; ++y) {
    for (int x = minX; x <= maxX; ++x) {
      double px = x, py = y;
      // Dividing by the signed area makes the weights positive inside for either winding of the
      // corners.
      double w0 = edge(x1, y1, x2, y2, px, py) / area;
      double w1 = edge(x2, y2, x0, y0, px, py) / area;
      double w2 = edge(x0, y0, x1, y1, px, py) / area;
      constexpr double kOnEdge = -1e-9;  // corners and edges count as inside
      if (w0 >= kOnEdge && w1 >= kOnEdge && w2 >= kOnEdge) Set(x, y, c);
    }
  }
}

void Image::FillEllipse(const Box& b, Rgb c) {
  // The centre is in pixel coordinates: a box 5 wide has its centre at column 2 and radius 2.5, so
  // the middle row reaches both edges.
  double cx = b.x + (b.w - 1) / 2.0, cy = b.y + (b.h - 1) / 2.0;
  double rx = b.w / 2.0, ry = b.h / 2.0;
  for (int y = b.y; y < b.Bottom(); ++y)
    for (int x = b.x; x < b.Right(); ++x) {
      double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
    }
}

void Image::Paste(const Image& src, int x, int y) {
  for (int row = 0; row < src.height_; ++row)
    for (int col = 0; col < src.width_; ++col) Set(x + col, y + row, src.At(col, row));
}

void Image::PasteKeyed(const Image& src, int x, int y, Rgb key) {
  for (int row = 0; row < src.height_; ++row)
    for (int col = 0; col < src.width_; ++col)
      if (src.At(col, row) != key) Set(x + col, y + row, src.At(col, row));
}

// The box must lie wholly within the picture, because At reads without clipping.
Image Image::Crop(const Box& b) const {
  Image out(b.w, b.h);
  for (int row = 0; row < b.h; ++row)
    for (int col = 0; col < b.w; ++col) out.Set(col, row, At(b.x + col, b.y + row));
  return out;
}

// Integer division repeats each source pixel: with factor 3, columns 0 to 2 read column 0.
Image Image::Scaled(int factor) const {
  Image out(width_ * factor, height_ * factor);
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) out.Set(x, y, At(x / factor, y / factor));
  return out;
}

}  // namespace art
