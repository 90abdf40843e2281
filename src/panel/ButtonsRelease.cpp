// SPDX-License-Identifier: GPL-3.0-or-later
// What the left-button release does: every held button, in a fixed order, is drawn up again,
// its flag cleared and its action performed. Each flag is cleared before its action, because
// an action may send a release of its own (the imitated PLAY press) or run a dialog whose
// message loop delivers further events.

#include "panel/Buttons.h"
#include "panel/ModeButtons.h"
#include "panel/PanelButtons.h"
#include "panel/TransportButtons.h"
#include "panel/VolumeButtons.h"

namespace tarvik::panel {
namespace {

// REW, FF, TRACK UP, TRACK DOWN, PLAY/PAUSE and STOP, in their order.
void ReleaseTransport(PlayerWindow& player) {
  for (const TransportButton& button : kTransportButtons) {
    if (!(player.buttons.*button.held)) continue;
    player.DrawBitmapAt(player.layout.*button.area.position, button.upFace);
    player.buttons.*button.held = false;
    if (button.release) (player.*button.release)();
  }
}

void ReleaseDiscChange(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.discUpHeld && !b.discDownHeld) return;
  int direction = b.discUpHeld ? 1 : 0;
  player.EnableControls(0);
  player.DrawBitmapAt(player.layout.discRocker, bitmap::kRockerUp);
  player.engine.lcdCovered = 1;  // the tick that finds the new disc ready uncovers the LCD
  player.LcdWipeOut(WipeKind::ChangingDisc);
  player.ChangeDisc(direction);
  player.RefreshIndicators();
  b.discUpHeld = false;
  b.discDownHeld = false;
}

void ReleaseTrackButtons(PlayerWindow& player) {
  for (int i = 0; i < kTrackButtonCount; ++i) {
    if (!player.buttons.trackHeld[i]) continue;
    player.DrawBitmapAt(player.layout.trackButtons[i], static_cast<uint16_t>(bitmap::kTrackUpFirst + i));
    player.buttons.trackHeld[i] = false;
  }
}

// REPEAT, PROGRAM, SHUFFLE and ALL DISC, in their order: each toggles the lamp it shows.
void ReleaseModes(PlayerWindow& player) {
  for (const ModeButton& button : kModeButtons) {
    if (!(player.buttons.*button.held)) continue;
    player.buttons.*button.held = false;
    bool wasOn = player.buttons.*button.lamp.on;
    DrawModeLamp(player, button.lamp, !wasOn);
    (wasOn ? button.switchOff : button.switchOn)(player);
  }
}

}  // namespace

bool ReleaseHeldButtons(PlayerWindow& player) {
  ReleaseVolumeAndBalance(player);
  ReleaseTransport(player);
  if (ReleaseButton(player, kPowerButton)) return false;  // POWER ended the player
  ReleaseInputs(player);
  ReleaseButton(player, kIconButton);
  ReleaseButton(player, kEjectButton);
  ReleaseDiscChange(player);
  ReleaseTrackButtons(player);
  ReleaseButton(player, kAboutButton);
  ReleaseModes(player);
  ReleaseButton(player, kMuteButton);
  ReleaseButton(player, kTimeButton);
  return true;
}

}  // namespace tarvik::panel
