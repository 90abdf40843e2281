// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the panel on the headless host: what is drawn, in which order, and what the
// minimised and the restored window show.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/PlayerWindow.h"
#include "platform/ui/Resources.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "resources/ResourceTable.h"

namespace {

using platform::ui::DrawRecord;
using platform::ui::HeadlessHost;
using platform::ui::HeadlessWindow;
using tarvik::PlayerWindow;

class PaintingTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ui::InstallResources(&tarvik::resources::Table()); }
  // The window goes before the player it reports to.
  void TearDown() override {
    host_.Destroy();
    for (uint16_t id : withheld_) platform::ui::testing::WithholdBitmap(id, false);
    platform::ui::InstallResources(nullptr);
  }

  HeadlessWindow& Open() {
    platform::ui::WindowOptions options;
    options.caption = "TARVIK";
    options.clientWidth = tarvik::kPanelWidth;
    options.clientHeight = tarvik::kPanelHeight;
    return host_.Open(player_, options);
  }

  void Withhold(uint16_t id) {
    platform::ui::testing::WithholdBitmap(id);
    withheld_.push_back(id);
  }

  void Repaint(HeadlessWindow& window) {
    window.ClearDraws();
    window.Invalidate();
    host_.Pump();
  }

  // What a full paint draws before the lamps and labels of the current state.
  std::vector<DrawRecord> ExpectedPanel(bool loading) const {
    const tarvik::PanelLayout& L = player_.layout;
    std::vector<DrawRecord> draws = {{tarvik::bitmap::kPanelBody, 0, 0}};
    if (loading) draws.push_back({tarvik::bitmap::kStartupScreen, L.lcd.x, L.lcd.y});
    auto add = [&](tarvik::Point p, uint16_t id) { draws.push_back({id, p.x, p.y}); };
    add(L.volumeRocker, 147);
    add(L.balanceButton, 153);
    add(L.rewButton, 125);
    add(L.ffButton, 118);
    add(L.prevButton, 133);
    add(L.nextButton, 129);
    add(L.playButton, 248);
    add(L.stopButton, 137);
    add(L.powerButton, 143);
    add(L.cdInLamp, 164);
    add(L.auxInLamp, 164);
    add(L.iconButton, 144);
    add(L.ejectButton, 113);
    add(L.discRocker, 412);
    for (int i = 0; i < tarvik::kTrackButtonCount; ++i)
      add(L.trackButtons[i], static_cast<uint16_t>(300 + i));
    add(L.muteButton, 282);
    add(L.timeButton, 367);
    return draws;
  }

  static std::vector<DrawRecord> Prefix(const std::vector<DrawRecord>& draws, size_t n) {
    return {draws.begin(), draws.begin() + static_cast<long>(std::min(n, draws.size()))};
  }

  static bool Drawn(const HeadlessWindow& window, uint16_t id) {
    const auto& draws = window.Draws();
    return std::any_of(draws.begin(), draws.end(), [id](const DrawRecord& d) { return d.id == id; });
  }

  HeadlessHost host_;
  tarvik::Changer player_Changer;
  PlayerWindow player_{player_Changer};
  std::vector<uint16_t> withheld_;
};

TEST_F(PaintingTest, FirstPaintDrawsBodyLoadingScreenAndRestingImagesInOrder) {
  HeadlessWindow& window = Open();
  std::vector<DrawRecord> expected = ExpectedPanel(true);
  EXPECT_EQ(Prefix(window.Draws(), expected.size()), expected);
  EXPECT_TRUE(player_.engine.lcdCovered);
  EXPECT_EQ(window.BitmapAt(player_.layout.lcd.x + 100, player_.layout.lcd.y + 30),
            tarvik::bitmap::kStartupScreen);
  EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(PaintingTest, WithoutPendingStartupTheLcdIsLeftToTheDisplay) {
  HeadlessWindow& window = Open();
  player_.shell.startupPending = false;
  player_.engine.lcdCovered = false;
  Repaint(window);
  std::vector<DrawRecord> expected = ExpectedPanel(false);
  EXPECT_EQ(Prefix(window.Draws(), expected.size()), expected);
  EXPECT_FALSE(player_.engine.lcdCovered);
}

TEST_F(PaintingTest, PaintSetsTheCaptionAndTheBigIcon) {
  HeadlessWindow& window = Open();
  window.SetCaption("TARVIK [D1 T07 03:05]");
  window.SetIcon(0);
  Repaint(window);
  EXPECT_EQ(window.Caption(), "TARVIK");
  EXPECT_EQ(window.Icon(), tarvik::resources::kAppIconId);
}

TEST_F(PaintingTest, PaintedPanelCoversTheWholeClientArea) {
  HeadlessWindow& window = Open();
  for (int y = 0; y < tarvik::kPanelHeight; ++y)
    for (int x = 0; x < tarvik::kPanelWidth; ++x) ASSERT_NE(window.BitmapAt(x, y), 0) << x << "," << y;
}

TEST_F(PaintingTest, MissingElementBitmapIsSkippedSilently) {
  HeadlessWindow& window = Open();
  Withhold(118);
  Repaint(window);
  EXPECT_FALSE(Drawn(window, 118));
  EXPECT_TRUE(Drawn(window, 125));
  EXPECT_TRUE(Drawn(window, 133));
  EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(PaintingTest, MissingBodyIsReportedAndTheElementsAreStillDrawn) {
  Withhold(tarvik::bitmap::kPanelBody);
  HeadlessWindow& window = Open();
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_EQ(host_.Messages()[0].text, "Load Bitmap BODY is failure !..");
  EXPECT_FALSE(Drawn(window, tarvik::bitmap::kPanelBody));
  std::vector<DrawRecord> expected = ExpectedPanel(true);
  expected.erase(expected.begin());
  EXPECT_EQ(Prefix(window.Draws(), expected.size()), expected);
  Repaint(window);
  EXPECT_EQ(host_.Messages().size(), 2u) << "every paint reports it";
}

TEST_F(PaintingTest, MinimisedPaintDrawsOnlyTheIconCentred) {
  HeadlessWindow& window = Open();
  window.Minimize();
  window.SetCapture();
  window.SetCursor(platform::ui::StandardCursor::Wait);
  Repaint(window);
  EXPECT_TRUE(window.Draws().empty());
  // (325 - 32 + 1) / 2 and (146 - 32 + 1) / 2.
  EXPECT_EQ(window.IconDraws(), (std::vector<DrawRecord>{{tarvik::resources::kAppIconId, 147, 57}}));
  EXPECT_FALSE(window.HasCapture());
  EXPECT_EQ(window.Cursor(), (platform::ui::CursorState{true, platform::ui::StandardCursor::Arrow, 0}));
}

TEST_F(PaintingTest, RestoreAppliesTheFrameAgainAndRedrawsTheWholePanel) {
  HeadlessWindow& window = Open();
  player_.shell.startupPending = false;
  window.ShowFramed(160, 40);  // the desktop shrank the window while it was away
  window.Minimize();
  player_.shell.iconState = tarvik::IconState::MinimizedByPlayer;
  int frames = window.FrameCount();
  window.ClearDraws();
  host_.Restore();
  EXPECT_EQ(player_.shell.iconState, tarvik::IconState::Framed);
  EXPECT_EQ(window.FrameCount(), frames + 1);
  EXPECT_EQ(window.ClientWidth(), tarvik::kPanelWidth);
  EXPECT_EQ(window.ClientHeight(), tarvik::kPanelHeight);
  std::vector<DrawRecord> expected = ExpectedPanel(false);
  EXPECT_EQ(Prefix(window.Draws(), expected.size()), expected);
  for (int y = 0; y < tarvik::kPanelHeight; ++y)
    for (int x = 0; x < tarvik::kPanelWidth; ++x) ASSERT_NE(window.BitmapAt(x, y), 0) << x << "," << y;
}

}  // namespace
