// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the play-mode lamps, from the modes.

#include "panel/ModeLamps.h"

namespace tarvik {
namespace panel {

// Draws the state given in on; the flag that lamp.on points to is neither read nor set here.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp, bool on, bool labelShown) {
  // Switching off paints blankLabel over the lit one.
  if (labelShown) player.DrawBitmapAt(player.layout.*lamp.label, on ? lamp.litLabel : lamp.blankLabel);
  player.DrawBitmapAt(player.layout.*lamp.button, on ? bitmap::kModeLedOn : bitmap::kModeLedOff);
}

void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp) {
  DrawModeLamp(player, lamp, State().modes.IsOn(lamp.mode), !player.engine.lcdCovered);
}

}  // namespace panel

void PlayerWindow::PlayModeChanged(PlayMode mode) {
  if (IsMinimized()) return;  // the repaint at the restore draws it
  for (const panel::ModeLamp* lamp : panel::kModeLamps)
    if (lamp->mode == mode) panel::DrawModeLamp(*this, *lamp);
}

}  // namespace tarvik
