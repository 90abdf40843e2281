// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What may refuse VOLUME, BALANCE, CD IN and AUX IN, and what their presses and releases do,
// with MUTE's release; their rows are in panel/PanelTable.h. (A held VOLUME or BALANCE repeats
// its step on the tick.)

#include "app/PlayerWindow.h"

namespace tarvik::panel {

// Whether a VOLUME or BALANCE step may be made now (the device is usable and not muted).
bool VolumeAdjustable(const PlayerWindow& player);
bool BalanceAdjustable(const PlayerWindow& player);

// Whether the sound card has an auxiliary input whose volume the panel can set. Without one,
// AUX IN is blank and refused, and the CD input stays chosen.
bool AuxInputAvailable();

// Whether a press on the lamp may switch the input.
bool CdInSwitchable(const PlayerWindow& player);
bool AuxInSwitchable(const PlayerWindow& player);

// Presses, after the part is down.
void VolumeUp(PlayerWindow& player);
void VolumeDown(PlayerWindow& player);
void BalanceLeft(PlayerWindow& player);
void BalanceRight(PlayerWindow& player);
void CentreBalance(PlayerWindow& player);

// The release of either lamp: it switches to the other input, once, however many are held.
void SwitchInput(PlayerWindow& player);

// At exit: a muted device gets back the level it had before MUTE, so that the next run (which
// reads its volume from the device) starts at the user's level, not at the muted one.
void GiveBackMutedLevel(PlayerWindow& player);

}  // namespace tarvik::panel
