// SPDX-License-Identifier: GPL-3.0-or-later
// An icon's pixels in the byte order the toolkit's true-colour pictures read.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/ui/Resources.h"
#include "platform/ui/fltk/FltkImages.h"

namespace platform::ui {
namespace {

TEST(FltkImagesTest, IconPixelsBecomeRedGreenBlueAlphaBytes) {
  // A 2 x 2 icon: opaque red, half-transparent green, clear blue, opaque white.
  const std::array<uint32_t, 4> argb = {0xFFFF0000u, 0x8000FF00u, 0x000000FFu, 0xFFFFFFFFu};
  const IconImage icon{2, 2, argb.data()};
  const std::vector<unsigned char> expected = {
      0xFF, 0x00, 0x00, 0xFF,  // red
      0x00, 0xFF, 0x00, 0x80,  // green
      0x00, 0x00, 0xFF, 0x00,  // blue
      0xFF, 0xFF, 0xFF, 0xFF,  // white
  };
  EXPECT_EQ(IconRgba(icon), expected);
}

}  // namespace
}  // namespace platform::ui
