// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/ui/fltk/DisplayZoom.h"

namespace platform::ui {
namespace {

TEST(DisplayZoomTest, FollowsTheDesktopScaleInWholeSteps) {
  struct Case {
    double dpi;
    int zoom;
  };
  const Case cases[] = {
      {96, 1},  {120, 1}, {143.9, 1}, {144, 2}, {192, 2}, {240, 3},
      {288, 3}, {384, 4}, {960, 4},   {72, 1},  {0, 1},   {-5, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoomForDpi(c.dpi), c.zoom) << c.dpi << " dpi";
}

}  // namespace
}  // namespace platform::ui
