// SPDX-License-Identifier: GPL-3.0-or-later
// The program editor opened from the PROGRAM button of the running player: what a confirmed
// program leaves the engine when the drive the player was on lost its disc meanwhile.

#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"
#include "panel/PanelPoints.h"
#include "resources/dialogs/DialogIds.h"

namespace tarvik::testing {
namespace {

namespace ids = resources::program;

// The image of the current drive is renamed while the editor is open: the tick shows No Cd.
// OK then goes to the first disc the program can play, so that PLAY plays the program and
// nothing is said about the drive that went away.
using ProgramOnPlayerTest = PlayerScenario;

TEST_F(ProgramOnPlayerTest, OkAfterTheCurrentDiscWentAwayMakesTheFirstPlayableEntrysDiscCurrent) {
  Start({{'D', mcit::TocFromLengths({60, 60, 60})}, {'E', mcit::TocFromLengths({40, 50})}});
  host.Tick();
  host.QueueDialogScript([&](platform::ui::HeadlessDialog& d) {
    d.Click(ids::kFirstDiscButton + 1);
    d.ClickRow(ids::kTrackList, 1);
    d.Click(ids::kAddSelected);
    d.Click(ids::kFirstDiscButton);
    ASSERT_EQ(player.changer().CurrentDisc(), 0);
    mcit::SetDisc('D', std::nullopt);
    for (int i = 0; i < 5; ++i) host.Tick();
    ASSERT_TRUE(player.engine.lcdCovered);
    d.PressEnter();
  });
  host.Click(kProgram);
  for (const auto& message : host.Messages()) ADD_FAILURE() << message.text;
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  // The panel shows the disc again with the program kept, and PLAY plays it.
  ASSERT_TRUE(TickUntil([&] { return !player.engine.lcdCovered; }, 20));
  EXPECT_EQ(At(player.layout.programButton), 161);
  EXPECT_EQ(state.modes.Program(), ProgramMode::Idle);
  host.Click(kPlay);
  EXPECT_TRUE(TickUntil([&] { return player.changer().CurrentDisc() == 1 && Plays(2); }, 200));
  ASSERT_EQ(state.playCount, 1);
  EXPECT_EQ(state.playList[0].disc, 1);
}

}  // namespace
}  // namespace tarvik::testing
