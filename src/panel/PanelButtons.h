// SPDX-License-Identifier: GPL-3.0-or-later
// What may refuse POWER, ICON and MUTE, and what the presses and releases of POWER, ICON,
// EJECT, MUTE, the ABOUT mark and TIME FMT do; their rows are in panel/PanelTable.h.
#pragma once

#include "app/PlayerWindow.h"

namespace tarvik::panel {

bool NotMinimized(const PlayerWindow& player);
bool MuteAvailable(const PlayerWindow& player);

void SwitchTimeFormat(PlayerWindow& player);  // the labels follow at the release
void EndPlayer(PlayerWindow& player);
void MinimizeToIcon(PlayerWindow& player);
void EjectOrLoadDisc(PlayerWindow& player);
void SwitchMute(PlayerWindow& player);
void ShowAbout(PlayerWindow& player);
void ShowTimeFormat(PlayerWindow& player);

}  // namespace tarvik::panel
