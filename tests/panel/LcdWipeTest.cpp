// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "panel/LcdFixture.h"

namespace tarvik::testing {
namespace {

class LcdWipeTest : public LcdFixture {
 protected:
  // The ids drawn at the LCD's corner, in order.
  std::vector<uint16_t> LcdScreens() const {
    std::vector<uint16_t> ids;
    for (const auto& draw : window.Draws())
      if (draw.x == layout.lcd.x && draw.y == layout.lcd.y) ids.push_back(draw.id);
    return ids;
  }
};

TEST_F(LcdWipeTest, WipeInRaisesTheFaceOverTheNotice) {
  player.changer().SetTransport(TransportState::Stopped);
  player.LcdWipeIn();
  EXPECT_EQ(LcdScreens(), (std::vector<uint16_t>{380, 353, 352, 351, 350, 379}));

  window.ClearDraws();
  TakeInventoryOf(0);
  player.LcdWipeIn();
  EXPECT_EQ(LcdScreens().front(), 378);

  window.ClearDraws();
  player.shell.startupPending = true;
  player.LcdWipeIn();
  EXPECT_EQ(LcdScreens().front(), 234);
  EXPECT_EQ(window.Cursor().standardCursor, platform::ui::StandardCursor::Arrow);
}

TEST_F(LcdWipeTest, WipeOutEndsOnTheNoticeThatFitsTheDisc) {
  player.changer().SetTransport(TransportState::NotReady);
  player.changer().PointAt(2);
  player.LcdWipeOut(WipeKind::ToNotice);
  EXPECT_EQ(LcdScreens(), (std::vector<uint16_t>{350, 351, 352, 353, 380}));
  EXPECT_EQ(At(layout.discDigit), 203);  // the disc digit on the No Cd face

  window.ClearDraws();
  player.LcdWipeOut(WipeKind::ChangingDisc);  // changing discs
  EXPECT_EQ(LcdScreens(), (std::vector<uint16_t>{350, 351, 352, 353, 234}));

  window.ClearDraws();
  TakeInventoryOf(0);
  player.LcdWipeOut(WipeKind::NoticeOnly);  // the notice stays: no frames
  EXPECT_EQ(LcdScreens(), (std::vector<uint16_t>{378}));
}

TEST_F(LcdWipeTest, NothingIsDrawnWhileMinimisedButTheCaptionStillChanges) {
  window.SetMinimized(true);
  player.changer().SetTransport(TransportState::Playing);
  State().currentTrack = 7;
  State().trackTime = {3, 5, 0};
  player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
  player.ShowLcdValues(LcdTrack, 1, 2, 3);
  player.RefreshIndicators();
  player.DrawVolumeMeter(255, 50);
  player.LcdWipeIn();
  player.LcdWipeOut(WipeKind::ToNotice);
  EXPECT_TRUE(window.Draws().empty());
  player.UpdateCaption();
  EXPECT_EQ(window.Caption(), "TARVIK [D1 T07 03:05]");
}

struct CaptionCase {
  int slot;
  TransportState transport;
  int discsPresent;
  const char* caption;
};

class CaptionTest : public LcdFixture, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CaptionTest, CaptionNamesDiscTrackAndTimeOrWhyNothingPlays) {
  PlayerState& state = State();
  TakeInventoryOf(GetParam().discsPresent);
  player.changer().PointAt(GetParam().slot);
  player.changer().SetTransport(GetParam().transport);
  state.currentTrack = 7;
  state.trackTime = {3, 5, 0};
  state.discTime.minutes = 40;  // the caption always shows the track time
  player.buttons.totalTimeMode = true;
  player.UpdateCaption();
  EXPECT_EQ(window.Caption(), GetParam().caption);
  EXPECT_STREQ(state.captionText.data(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(
    States, CaptionTest,
    ::testing::Values(CaptionCase{0, TransportState::Playing, 1, "TARVIK [D1 T07 03:05]"},
                      CaptionCase{2, TransportState::Stopped, 0, "TARVIK [D3 No Disc ?]"},
                      CaptionCase{2, TransportState::NotReady, 0, "TARVIK [D3 Not Ready...]"},
                      CaptionCase{5, TransportState::NotReady, 1, "TARVIK [D6 Not Ready...]"}));

}  // namespace
}  // namespace tarvik::testing
