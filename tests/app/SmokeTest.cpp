// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "app/PanelLayout.h"

namespace {

using tarvik::PanelLayout;
using tarvik::Point;

// Checks that the points of the panel layout lie within the panel's width and height. The single
// points are listed as member pointers, so one loop can visit them all, and the track buttons are
// visited through their own array. The size check after the list stops the build when the layout
// gains a point that the list lacks.
constexpr Point PanelLayout::*kSinglePoints[] = {
    &PanelLayout::volumeRocker,
    &PanelLayout::balanceButton,
    &PanelLayout::rewButton,
    &PanelLayout::ffButton,
    &PanelLayout::prevButton,
    &PanelLayout::nextButton,
    &PanelLayout::playButton,
    &PanelLayout::stopButton,
    &PanelLayout::powerButton,
    &PanelLayout::cdInLamp,
    &PanelLayout::auxInLamp,
    &PanelLayout::iconButton,
    &PanelLayout::ejectButton,
    &PanelLayout::repeatButton,
    &PanelLayout::programButton,
    &PanelLayout::shuffleButton,
    &PanelLayout::allDiscButton,
    &PanelLayout::discRocker,
    &PanelLayout::muteButton,
    &PanelLayout::timeButton,
    &PanelLayout::aboutMark,
    &PanelLayout::totalTimeLabel,
    &PanelLayout::singleTimeLabel,
    &PanelLayout::playIndicator,
    &PanelLayout::pauseIndicator,
    &PanelLayout::repeatLabel,
    &PanelLayout::shuffleLabel,
    &PanelLayout::allDiscLabel,
    &PanelLayout::programLabel,
    &PanelLayout::volumeMeter,
    &PanelLayout::discDigit,
    &PanelLayout::minuteDigits,
    &PanelLayout::trackDigits,
    &PanelLayout::secondDigits,
    &PanelLayout::lcd,
};
// A point added to the layout must be added above too.
static_assert(sizeof(PanelLayout) == (std::size(kSinglePoints) + tarvik::kTrackButtonCount) * sizeof(Point));

// The upper bounds are exclusive: x may be at most kPanelWidth - 1. Only the point itself is
// checked, not the extent of the image drawn there.
void ExpectInsideThePanel(Point p, const std::string& what) {
  EXPECT_GE(p.x, 0) << what;
  EXPECT_LT(p.x, tarvik::kPanelWidth) << what;
  EXPECT_GE(p.y, 0) << what;
  EXPECT_LT(p.y, tarvik::kPanelHeight) << what;
}

}  // namespace

TEST(PanelLayoutTest, EveryPointLiesInsideThePanel) {
  PanelLayout layout = tarvik::MakePanelLayout();
  // A failure names the position in the list above, counted from 0: "point 3" is ffButton.
  for (size_t i = 0; i < std::size(kSinglePoints); ++i)
    ExpectInsideThePanel(layout.*kSinglePoints[i], "point " + std::to_string(i));
  for (int i = 0; i < tarvik::kTrackButtonCount; ++i)
    ExpectInsideThePanel(layout.trackButtons[i], "track button " + std::to_string(i));
  EXPECT_EQ(layout.trackButtons[9].x, 246);
}
