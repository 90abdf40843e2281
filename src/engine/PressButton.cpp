// SPDX-License-Identifier: GPL-3.0-or-later
// Imitated button presses: set the button's held flag and send the window a left-button
// release, so that the release handler performs that button's action.

#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::PressPlay() {
  buttons.playHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressStop() {
  buttons.stopHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressNext() {
  buttons.nextHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressPrevious() {
  buttons.prevHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressMute() {
  buttons.muteHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressEject() {
  buttons.ejectHeld = true;
  OnLeftButtonUp(0, {});
}

// The DISC CHANGE rocker ignores presses without a changer; so do its shortcuts.
void PlayerWindow::PressDiscUp() {
  if (!engine.changerPresent) return;
  buttons.discUpHeld = true;
  OnLeftButtonUp(0, {});
}

void PlayerWindow::PressDiscDown() {
  if (!engine.changerPresent) return;
  buttons.discDownHeld = true;
  OnLeftButtonUp(0, {});
}

}  // namespace tarvik
