// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the panel's elements, by which the keys, the media controls and the panel's
// orders find an element's row (panel/PanelTable.h).

#include "app/PanelLayout.h"

namespace tarvik::panel {

// Every element of the panel, in the order of the table's rows; the ten track buttons, read 1
// to 9 and 0, come last.
enum class ElementId : int {
  Volume,
  Balance,
  Rew,
  Ff,
  TrackUp,
  TrackDown,
  Play,
  Stop,
  Repeat,
  Program,
  Shuffle,
  AllDisc,
  Power,
  CdIn,
  AuxIn,
  Icon,
  Eject,
  DiscChange,
  Mute,
  About,
  TimeFmt,
  Track1,
  Track2,
  Track3,
  Track4,
  Track5,
  Track6,
  Track7,
  Track8,
  Track9,
  Track0,
};
inline constexpr int kElementCount = static_cast<int>(ElementId::Track0) + 1;
static_assert(static_cast<int>(ElementId::Track0) - static_cast<int>(ElementId::Track1) + 1 ==
              kTrackButtonCount);

// The track button that reads index + 1 (index 0..9).
constexpr ElementId TrackButtonId(int index) {
  return static_cast<ElementId>(static_cast<int>(ElementId::Track1) + index);
}

}  // namespace tarvik::panel
