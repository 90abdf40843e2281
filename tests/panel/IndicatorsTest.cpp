// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "panel/LcdFixture.h"

namespace tarvik::testing {
namespace {

using IndicatorsTest = LcdFixture;

bool Drew(const platform::ui::HeadlessWindow& window, uint16_t id) {
  return std::any_of(window.Draws().begin(), window.Draws().end(),
                     [id](const platform::ui::DrawRecord& r) { return r.id == id; });
}

TEST_F(IndicatorsTest, LampsLabelsAndLedsFollowTheModesAndFlags) {
  State().modes.SetRepeat(RepeatMode::Idle);
  State().modes.SetShuffle(ShuffleMode::Selected);
  player.buttons.totalTimeMode = true;
  player.settings.auxInSelected = true;
  player.engine.changerPresent = true;
  player.RefreshIndicators();
  EXPECT_EQ(At(layout.repeatLabel), 198);
  EXPECT_EQ(At(layout.repeatButton), 161);
  EXPECT_EQ(At(layout.programLabel), 219);
  EXPECT_EQ(At(layout.programButton), 158);
  EXPECT_EQ(At(layout.shuffleLabel), 210);
  EXPECT_EQ(At(layout.shuffleButton), 161);
  EXPECT_EQ(At(layout.allDiscLabel), 217);
  EXPECT_EQ(At(layout.allDiscButton), 158);
  EXPECT_EQ(At(layout.totalTimeLabel), 230);
  EXPECT_EQ(At(layout.singleTimeLabel), 221);
  EXPECT_EQ(At(layout.muteButton), 282);
  EXPECT_EQ(At(layout.auxInLamp), 164);
  EXPECT_EQ(At(layout.cdInLamp), 163);
  EXPECT_EQ(At(layout.discRocker), 147);

  player.buttons.totalTimeMode = false;
  player.engine.changerPresent = false;
  State().volumeState = VolumeMuted;
  player.settings.auxInSelected = false;
  player.RefreshIndicators();
  EXPECT_EQ(At(layout.singleTimeLabel), 222);
  EXPECT_EQ(At(layout.totalTimeLabel), 233);
  EXPECT_EQ(At(layout.muteButton), 365);
  EXPECT_EQ(At(layout.cdInLamp), 164);
  EXPECT_EQ(At(layout.auxInLamp), 163);
  EXPECT_EQ(At(layout.discRocker), 412);
}

// The window hears of every mode that goes on or off and draws its lamp at once; a mode that
// stays on (playing, then idle) draws nothing, and a minimised window waits for its repaint.
TEST_F(IndicatorsTest, ALampIsDrawnTheMomentItsModeGoesOnOrOff) {
  PlayModes& modes = State().modes;
  modes.SetShuffle(ShuffleMode::Selected);
  EXPECT_EQ(At(layout.shuffleButton), 161);
  EXPECT_EQ(At(layout.shuffleLabel), 210);
  window.ClearDraws();
  modes.SetShuffle(ShuffleMode::Playing);
  modes.SetRepeat(RepeatMode::Off);
  EXPECT_TRUE(window.Draws().empty());
  modes.SetShuffle(ShuffleMode::Off);
  EXPECT_EQ(At(layout.shuffleButton), 158);
  EXPECT_EQ(At(layout.shuffleLabel), 216);

  window.Minimize();
  window.ClearDraws();
  modes.SetScope(DiscScope::AllDiscs);
  EXPECT_TRUE(window.Draws().empty());
  host.Restore();
  EXPECT_EQ(At(layout.allDiscButton), 161);
  EXPECT_EQ(At(layout.allDiscLabel), 218);
}

TEST_F(IndicatorsTest, ACoveredLcdKeepsItsNoticeButTheLedsStillChange) {
  player.engine.lcdCovered = true;
  State().modes.SetProgram(ProgramMode::Idle);
  player.engine.changerPresent = true;
  player.RefreshIndicators();
  const std::set<uint16_t> onTheLcd = {198, 199, 210, 216, 217, 218, 219, 220, 221,
                                       222, 230, 233, 392, 399, 402, 409, 410, 411};
  for (const auto& draw : window.Draws()) EXPECT_EQ(onTheLcd.count(draw.id), 0u) << draw.id;
  EXPECT_EQ(At(layout.programButton), 161);
  EXPECT_EQ(At(layout.repeatButton), 158);
  EXPECT_EQ(At(layout.muteButton), 282);
  EXPECT_EQ(At(layout.cdInLamp), 164);
  EXPECT_EQ(At(layout.discRocker), 147);
}

TEST_F(IndicatorsTest, WithoutAVolumeControlTheVolumeElementsAreBlank) {
  State().volumeState = VolumeUnavailable;
  player.RefreshIndicators();
  EXPECT_EQ(At(layout.volumeRocker), 299);
  EXPECT_EQ(At(layout.balanceButton), 320);
  EXPECT_EQ(At(layout.muteButton), 320);
  EXPECT_EQ(At(layout.cdInLamp), 321);
  EXPECT_EQ(At(layout.auxInLamp), 321);
  EXPECT_FALSE(Drew(window, 392));  // no meter: the volume is not read
}

struct MeterCase {
  unsigned volume;
  unsigned balance;
  uint16_t left;
  uint16_t right;
};

class VolumeMeterTest : public LcdFixture, public ::testing::WithParamInterface<MeterCase> {
 protected:
  // The left column's last pixel lies under the right column's first: look at its middle.
  uint16_t RightColumn() const { return window.BitmapAt(layout.volumeMeter.x + 9 + 5, layout.volumeMeter.y); }
};

TEST_P(VolumeMeterTest, ColumnsShowTheChannelLevels) {
  player.DrawVolumeMeter(GetParam().volume, GetParam().balance);
  EXPECT_EQ(At(layout.volumeMeter), GetParam().left);
  EXPECT_EQ(RightColumn(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Levels, VolumeMeterTest,
                         ::testing::Values(MeterCase{0, 50, 411, 410},     // silent and centred: blank
                                           MeterCase{0, 49, 402, 392},     // off centre: one bar each
                                           MeterCase{255, 0, 409, 392},    // all left
                                           MeterCase{255, 100, 402, 399},  // all right
                                           MeterCase{255, 50, 409, 399},
                                           MeterCase{128, 75, 402 + 2, 392 + 4}));

TEST_F(VolumeMeterTest, UnavailableVolumeShowsBlankColumnsWhateverItIsGiven) {
  State().volumeState = VolumeUnavailable;
  player.DrawVolumeMeter(255, 0);
  EXPECT_EQ(At(layout.volumeMeter), 411);
  EXPECT_EQ(RightColumn(), 410);
}

TEST_F(VolumeMeterTest, NothingIsDrawnOverACoveredLcd) {
  player.engine.lcdCovered = true;
  player.DrawVolumeMeter(255, 50);
  EXPECT_TRUE(window.Draws().empty());
}

}  // namespace
}  // namespace tarvik::testing
