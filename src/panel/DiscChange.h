// SPDX-License-Identifier: GPL-3.0-or-later
// The DISC CHANGE rocker: it takes presses only with a changer, and its release turns to the
// next or the previous slot; its row is in panel/PanelTable.h.
#pragma once

#include "app/PlayerWindow.h"

namespace tarvik::panel {

bool ChangerPresent(const PlayerWindow& player);
void ChangeDiscUp(PlayerWindow& player);
void ChangeDiscDown(PlayerWindow& player);

}  // namespace tarvik::panel
