// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/ui/fltk/BackingPicture.h"

namespace platform::ui {
namespace {

constexpr std::array<uint32_t, 16> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// A 3 x 2 bitmap: palette indices 1 2 3 / 3 2 1.
struct SmallBitmap {
  std::array<uint8_t, 6> pixels = {1, 2, 3, 3, 2, 1};
  BitmapResource resource{200, 3, 2, pixels.data(), kPalette.data()};
};

TEST(BackingPictureTest, CopiesPaletteColoursAndReportsTheClippedChange) {
  struct Case {
    int x, y;
    Rect changed;
  };
  const Case cases[] = {
      {1, 1, {1, 1, 4, 3}},   // inside
      {-1, 0, {0, 0, 2, 2}},  // over the left edge
      {8, 3, {8, 3, 10, 4}},  // over the right and bottom edges
      {10, 0, {}},            // wholly outside
  };
  for (const Case& c : cases) {
    BackingPicture picture;
    picture.Resize(10, 4);
    SmallBitmap bitmap;
    EXPECT_EQ(picture.CopyBitmap(c.x, c.y, bitmap.resource), c.changed) << c.x << "," << c.y;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 10; ++x) {
        bool inside = c.changed.Contains({x, y});
        uint32_t expected = inside ? kPalette[bitmap.pixels[(y - c.y) * 3 + (x - c.x)]] : 0;
        EXPECT_EQ(picture.PixelAt(x, y), expected) << x << "," << y;
      }
    }
  }
}

TEST(BackingPictureTest, OnlyPixelsThatChangeAreReported) {
  BackingPicture picture;
  picture.Resize(10, 4);
  SmallBitmap bitmap;
  EXPECT_EQ(picture.CopyBitmap(1, 1, bitmap.resource), (Rect{1, 1, 4, 3}));
  EXPECT_EQ(picture.CopyBitmap(1, 1, bitmap.resource), Rect{});  // the same again: nothing to show
  EXPECT_EQ(picture.CopyBitmap(2, 1, bitmap.resource), (Rect{2, 1, 5, 3}));
}

TEST(BackingPictureTest, ABitmapDrawnAgainWhereAnotherCoveredItPartlyIsWholeAgain) {
  BackingPicture picture;
  picture.Resize(10, 4);
  SmallBitmap first, other;
  other.pixels = {0, 0, 0, 0, 0, 0};  // black: covers part of the first
  picture.CopyBitmap(1, 1, first.resource);
  picture.CopyBitmap(3, 0, other.resource);
  EXPECT_EQ(picture.CopyBitmap(1, 1, first.resource), (Rect{3, 1, 4, 2}));
  for (int y = 1; y < 3; ++y)
    for (int x = 1; x < 4; ++x)
      EXPECT_EQ(picture.PixelAt(x, y), kPalette[first.pixels[(y - 1) * 3 + (x - 1)]]);
  picture.Resize(10, 4);  // cleared: the bitmap is there no more
  EXPECT_EQ(picture.CopyBitmap(1, 1, first.resource), (Rect{1, 1, 4, 3}));
}

TEST(BackingPictureTest, ZoomEnlargesThePictureWholePixelsAndMapsPointsBack) {
  BackingPicture picture;
  picture.Resize(3, 2);
  SmallBitmap bitmap;
  picture.CopyBitmap(0, 0, bitmap.resource);
  picture.SetZoom(2);

  EXPECT_EQ(picture.ToScreen({1, 0, 3, 2}), (Rect{2, 0, 6, 4}));
  EXPECT_EQ(picture.ToPicture({5, 3}), (Point{2, 1}));
  EXPECT_EQ(picture.ToPicture({-1, -2}), (Point{-1, -1}));  // left of and above stay outside

  std::vector<uint8_t> rgb;
  Rect covered = picture.ScreenPixels({1, 1, 100, 2}, rgb);  // one screen row, cut at the picture
  EXPECT_EQ(covered, (Rect{1, 1, 6, 2}));
  const std::vector<uint8_t> expected = {
      0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF,
  };
  EXPECT_EQ(rgb, expected);
}

}  // namespace
}  // namespace platform::ui
