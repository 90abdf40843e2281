// SPDX-License-Identifier: GPL-3.0-or-later
// The actions of POWER, ICON, EJECT, the ABOUT mark and TIME FMT (MUTE's live with the
// volume).

#include "panel/PanelButtons.h"

#include "panel/Dialogs.h"
#include "platform/ui/Window.h"

namespace tarvik::panel {

bool NotMinimized(const PlayerWindow& player) { return !player.IsMinimized(); }

void SwitchTimeFormat(PlayerWindow& player) { player.buttons.totalTimeMode = !player.buttons.totalTimeMode; }

void EndPlayer(PlayerWindow& player) { player.ExitPlayer(); }

void MinimizeToIcon(PlayerWindow& player) {
  player.FitWindowToPanel();
  if (player.window()) player.window()->Minimize();
  player.shell.iconState = IconState::MinimizedByPlayer;
  player.SetArrowCursor();
}

// The tick stays away from the device while its door moves.
void EjectOrLoadDisc(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  b.ejectEnabled = false;
  if (player.window()) player.window()->KillTimer(player.shell.timerId);
  if (player.shell.iconState != IconState::MinimizedByPlayer) player.SetWaitCursor();
  player.EjectOrLoad();
  player.SetArrowCursor();
  b.ejectEnabled = true;
  if (player.StartTimer() != 0) player.ExitPlayer();
}

void ShowAbout(PlayerWindow&) { RunAboutBox(); }

void ShowTimeFormat(PlayerWindow& player) { player.RefreshIndicators(); }

}  // namespace tarvik::panel
