// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing one play-mode lamp.

#include "panel/ModeLamps.h"

namespace tarvik::panel {

// Draws the state given in on; the flag that lamp.on points to is neither read nor set here.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp, bool on, bool labelShown) {
  // Switching off paints blankLabel over the lit one.
  if (labelShown) player.DrawBitmapAt(player.layout.*lamp.label, on ? lamp.litLabel : lamp.blankLabel);
  player.DrawBitmapAt(player.layout.*lamp.button, on ? bitmap::kModeLedOn : bitmap::kModeLedOff);
}

}  // namespace tarvik::panel
