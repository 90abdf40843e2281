// SPDX-License-Identifier: GPL-3.0-or-later
// The ten track buttons: each stands in the layout's row of them, holds its own flag, and
// types its digit when pressed. Their rows are in panel/PanelTable.h.
#pragma once

#include "app/PlayerWindow.h"

namespace tarvik::panel {

template <int i>
Point TrackButtonAt(const PanelLayout& layout) {
  return layout.trackButtons[i];
}

template <int i>
bool& TrackHeld(ButtonFields& buttons) {
  return buttons.trackHeld[i];
}

template <int i>
void TypeTrackDigit(PlayerWindow& player) {
  player.EnterDigit(i);
}

}  // namespace tarvik::panel
