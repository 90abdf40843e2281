// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/DiscChange.h"

namespace tarvik::panel {
namespace {

// The controls wait, and the LCD stays covered, until the tick finds the new disc ready.
void ChangeDiscTowards(PlayerWindow& player, int direction) {
  player.EnableControls(false);
  player.DrawBitmapAt(player.layout.discRocker, bitmap::kRockerUp);
  player.engine.lcdCovered = true;
  player.LcdWipeOut(WipeKind::ChangingDisc);
  player.ChangeDisc(direction);
  player.RefreshIndicators();
}

}  // namespace

bool ChangerPresent(const PlayerWindow& player) { return player.engine.changerPresent; }

void ChangeDiscUp(PlayerWindow& player) { ChangeDiscTowards(player, 1); }

void ChangeDiscDown(PlayerWindow& player) { ChangeDiscTowards(player, 0); }

}  // namespace tarvik::panel
