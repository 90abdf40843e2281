// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press and release of VOLUME, BALANCE, CD IN and AUX IN, and what may refuse MUTE and
// what its release does (its row is in panel/PanelButtons.h). (A held VOLUME or BALANCE
// repeats its step on the tick.)

#include "app/PlayerWindow.h"

namespace tarvik::panel {

// Whether a VOLUME or BALANCE step may be made now (the device is usable and not muted).
bool VolumeAdjustable(const PlayerWindow& player);
bool BalanceAdjustable(const PlayerWindow& player);

// Whether the sound card has an auxiliary input whose volume the panel can set. Without one,
// AUX IN is blank and refused, and the CD input stays chosen.
bool AuxInputAvailable();

// Presses: each beeps when its button is refused.
void PressVolumeUp(PlayerWindow& player);
void PressVolumeDown(PlayerWindow& player);
void PressBalanceLeft(PlayerWindow& player);
void PressBalanceCentre(PlayerWindow& player);
void PressBalanceRight(PlayerWindow& player);
void PressCdIn(PlayerWindow& player);
void PressAuxIn(PlayerWindow& player);

// Releases, in the places the release order gives them.
void ReleaseVolumeAndBalance(PlayerWindow& player);
void ReleaseInputs(PlayerWindow& player);

}  // namespace tarvik::panel
