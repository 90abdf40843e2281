// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "panel/LcdFixture.h"

namespace tarvik::testing {
namespace {

using LcdTest = LcdFixture;

TEST_F(LcdTest, TrackSevenAtFiveSecondsShowsLeadingZeros) {
  PlayerState& state = State();
  player.changer().PointAt(0);
  state.currentTrack = 7;
  state.trackTime = {0, 5, 0};
  state.discTime = {12, 34, 0};
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  EXPECT_EQ(At(layout.discDigit), 201);
  EXPECT_EQ(At(layout.trackDigits), 200);
  EXPECT_EQ(UnitsAt(layout.trackDigits), 207);
  EXPECT_EQ(At(layout.minuteDigits), 200);
  EXPECT_EQ(UnitsAt(layout.minuteDigits), 200);
  EXPECT_EQ(At(layout.secondDigits), 200);
  EXPECT_EQ(UnitsAt(layout.secondDigits), 205);

  // TOTAL TIME shows the disc time instead.
  player.buttons.totalTimeMode = true;
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  EXPECT_EQ(At(layout.minuteDigits), 201);
  EXPECT_EQ(UnitsAt(layout.minuteDigits), 202);
  EXPECT_EQ(At(layout.secondDigits), 203);
  EXPECT_EQ(UnitsAt(layout.secondDigits), 204);
}

TEST_F(LcdTest, DashesLeaveTheTrackAndIndicatorsAlone) {
  State().currentTrack = 42;
  player.changer().PointAt(3);
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  window.ClearDraws();
  player.ShowLcd(LcdDashes);
  EXPECT_EQ(At(layout.discDigit), 204);
  EXPECT_EQ(At(layout.trackDigits), 204);
  EXPECT_EQ(UnitsAt(layout.trackDigits), 202);
  for (Point field : {layout.minuteDigits, layout.secondDigits}) {
    EXPECT_EQ(At(field), 413);
    EXPECT_EQ(UnitsAt(field), 413);
  }
  EXPECT_EQ(window.Draws().size(), 5u);  // the disc digit and four dashes, nothing else
}

TEST_F(LcdTest, PartsZeroDrawsOnlyTheDiscDigit) {
  player.changer().PointAt(5);
  player.ShowLcd(0);
  ASSERT_EQ(window.Draws().size(), 1u);
  EXPECT_EQ(window.Draws()[0], (platform::ui::DrawRecord{206, layout.discDigit.x, layout.discDigit.y}));
}

TEST_F(LcdTest, ValuesComeFromTheArgumentsWithoutIndicators) {
  State().currentTrack = 1;
  player.ShowLcdValues(LcdSeconds | LcdMinutes | LcdTrack, 3, 16, 10);
  EXPECT_EQ(UnitsAt(layout.trackDigits), 203);
  EXPECT_EQ(At(layout.minuteDigits), 201);
  EXPECT_EQ(UnitsAt(layout.minuteDigits), 206);
  EXPECT_EQ(At(layout.secondDigits), 201);
  EXPECT_EQ(UnitsAt(layout.secondDigits), 200);
  for (const platform::ui::DrawRecord& draw : window.Draws())
    EXPECT_FALSE(draw.x == layout.playIndicator.x && draw.y == layout.playIndicator.y) << draw.id;
}

TEST_F(LcdTest, ValuesAboveTheFieldNeverDrawOtherImages) {
  State().discTime.minutes = 123;
  player.buttons.totalTimeMode = true;
  player.ShowLcd(LcdMinutes);
  EXPECT_EQ(At(layout.minuteDigits), 209);
  EXPECT_EQ(UnitsAt(layout.minuteDigits), 209);
}

struct MarkCase {
  tarvik::TransportState transport;
  unsigned second;
  uint16_t play;
  uint16_t pause;
};

class TransportMarkTest : public LcdFixture, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(TransportMarkTest, TriangleBlinksWhilePlayingAndPauseBarsLightWhilePaused) {
  player.changer().SetTransport(GetParam().transport);
  State().trackTime.seconds = GetParam().second;
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  EXPECT_EQ(At(layout.playIndicator), GetParam().play);
  EXPECT_EQ(At(layout.pauseIndicator), GetParam().pause);
}

INSTANTIATE_TEST_SUITE_P(Marks, TransportMarkTest,
                         ::testing::Values(MarkCase{TransportState::Playing, 3, 244, 245},
                                           MarkCase{TransportState::Playing, 4, 372, 245},
                                           MarkCase{TransportState::Paused, 3, 372, 371},
                                           MarkCase{TransportState::Stopped, 3, 372, 245},
                                           MarkCase{TransportState::NotReady, 4, 372, 245}));

TEST_F(LcdTest, TheTriangleFollowsTheTrackSecondsInTotalTime) {
  player.changer().SetTransport(TransportState::Playing);
  State().trackTime.seconds = 3;
  State().discTime.seconds = 4;
  player.buttons.totalTimeMode = true;
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  EXPECT_EQ(At(layout.playIndicator), 244);
}

}  // namespace
}  // namespace tarvik::testing
