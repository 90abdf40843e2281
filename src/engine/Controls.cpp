// SPDX-License-Identifier: GPL-3.0-or-later
// The enable flags of the panel's buttons, and the two fixed groups in which the engine resets
// the play modes.

#include "app/PlayerWindow.h"

namespace tarvik {

bool PlayerWindow::EnableControls(bool on) {
  buttons.volumeEnabled = on;
  buttons.balanceEnabled = on;
  buttons.rewEnabled = on;
  buttons.ffEnabled = on;
  buttons.nextEnabled = on;
  buttons.prevEnabled = on;
  buttons.playEnabled = on;
  buttons.stopEnabled = on;
  buttons.powerEnabled = true;
  buttons.cdInEnabled = true;
  buttons.auxInEnabled = true;
  buttons.ejectEnabled = true;
  return on;
}

// Program, shuffle and all-disc play belong to the list of one disc or one set of discs, so a
// new disc, an eject or a typed track ends them. Repeat is the listener's own choice and
// applies to whatever list plays next: it stays on, with its lamp lit.
void PlayerWindow::ModeReset() {
  PlayerState& state = State();
  EndProgramPlay();
  state.modes.SetShuffle(ShuffleMode::Off);
  state.modes.SetScope(DiscScope::CurrentDisc);
  state.playIndex = 0;
  RefreshIndicators();
}

}  // namespace tarvik
