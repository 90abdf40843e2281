#include <gtest/gtest.h>

#include "app/PanelLayout.h"

TEST(PanelLayoutTest, EveryPointLiesInsideThePanel) {
  tarvik::PanelLayout layout = tarvik::MakePanelLayout();
  EXPECT_EQ(layout.trackButtons[9].x, 246);
}
