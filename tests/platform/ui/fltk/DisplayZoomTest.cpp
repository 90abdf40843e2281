// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/ui/fltk/DisplayZoom.h"

namespace platform::ui {
namespace {

// The scale rounded down, or up from a quarter above a whole step.
TEST(DisplayZoomTest, FollowsTheDesktopScaleInWholeSteps) {
  struct Case {
    double dpi;
    int zoom;
  };
  const Case cases[] = {
      {96, 1},  {110, 1},   {119.9, 1}, {120, 2}, {144, 2}, {192, 2}, {215.9, 2}, {216, 3}, {240, 3},
      {288, 3}, {311.9, 3}, {312, 4},   {384, 4}, {960, 4}, {72, 1},  {0, 1},     {-5, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomForDpi(c.dpi), c.zoom) << c.dpi << " dpi";
}

}  // namespace
}  // namespace platform::ui
