// SPDX-License-Identifier: GPL-3.0-or-later
// The six transport buttons, each described once: where it takes a press, the flags that
// enable and hold it, its faces, and what its release does. The press and the release walk
// this table in its order.
#pragma once

#include <cstdint>

#include "app/PlayerWindow.h"
#include "panel/PressRectangles.h"

namespace tarvik::panel {

struct TransportButton {
  PressArea area;
  bool ButtonFields::*enabled;
  bool ButtonFields::*held;
  uint16_t upFace;
  uint16_t downFace;
  void (PlayerWindow::*release)();  // none for REW and FF, which search on the ticks while held
};

inline constexpr TransportButton kTransportButtons[] = {
    {kRewArea, &ButtonFields::rewEnabled, &ButtonFields::rewHeld, bitmap::kRewUp, bitmap::kRewDown, nullptr},
    {kFfArea, &ButtonFields::ffEnabled, &ButtonFields::ffHeld, bitmap::kFfUp, bitmap::kFfDown, nullptr},
    {kNextArea, &ButtonFields::nextEnabled, &ButtonFields::nextHeld, bitmap::kNextUp, bitmap::kNextDown,
     &PlayerWindow::SkipNext},
    {kPrevArea, &ButtonFields::prevEnabled, &ButtonFields::prevHeld, bitmap::kPrevUp, bitmap::kPrevDown,
     &PlayerWindow::SkipPrevious},
    {kPlayArea, &ButtonFields::playEnabled, &ButtonFields::playHeld, bitmap::kPlayUp, bitmap::kPlayDown,
     &PlayerWindow::PlayPause},
    {kStopArea, &ButtonFields::stopEnabled, &ButtonFields::stopHeld, bitmap::kStopUp, bitmap::kStopDown,
     &PlayerWindow::StopPlay},
};

}  // namespace tarvik::panel
