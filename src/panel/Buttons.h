// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The press and the release of the panel's buttons, walking the rows of panel/PanelTable.h.
// A press checks the button's condition, draws it pressed and sets its held flag; the release
// performs the action of every held button in a fixed order.

#include "app/PlayerWindow.h"

namespace tarvik::panel {

// The buttons that work with or without a disc: volume, balance, POWER, the inputs, ICON,
// EJECT, MUTE, the ABOUT mark, TIME FMT and DISC CHANGE. Every one whose area holds p reacts.
void PressPanelButtons(PlayerWindow& player, Point p);

// The transport, track and mode buttons react only when the current slot's device is open
// and holds a disc (or a program spans the discs); this reads the device mode to know.
bool DiscGroupReady(PlayerWindow& player);
void PressDiscGroup(PlayerWindow& player, Point p);

// A held search button that the pointer has left goes up, and its search ends.
void LetGoOfSearchesLeft(PlayerWindow& player, Point p);

// The release of every held button, in the order
// the panel performs them. False when POWER ended the player: nothing more is done then, and
// the other held buttons go up without acting.
bool ReleaseHeldButtons(PlayerWindow& player);

}  // namespace tarvik::panel
