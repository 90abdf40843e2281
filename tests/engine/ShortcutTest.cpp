// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

using ShortcutTest = PlayerScenario;

TEST_F(ShortcutTest, DiscChangeShortcutsStepThroughTheChanger) {
  Start({{'D', mcit::TocFromLengths({30})}, {'E', mcit::TocFromLengths({30, 30})}});
  ASSERT_TRUE(player.engine.changerPresent);
  host.AltKey(']');
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  EXPECT_TRUE(player.engine.lcdCovered);
  EXPECT_EQ(At(player.layout.lcd), 234);
  host.Tick();
  EXPECT_FALSE(player.engine.lcdCovered);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(state.playCount, 2);
  EXPECT_EQ(state.playList[0].disc, 1);
  host.AltKey('[');
  host.Tick();
  EXPECT_EQ(player.changer().CurrentDisc(), 0);
  EXPECT_EQ(state.playCount, 1);
}

TEST_F(ShortcutTest, WithoutAChangerTheDiscChangeShortcutsDoNothing) {
  StartWithDisc({30, 30});
  host.AltKey('p');
  host.Tick();
  window->ClearDraws();
  host.AltKey(']');
  host.Tick();
  EXPECT_FALSE(player.engine.lcdCovered);
  EXPECT_TRUE(Plays(1));
}

}  // namespace
}  // namespace tarvik::testing
