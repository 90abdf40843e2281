// SPDX-License-Identifier: GPL-3.0-or-later
// The six transport buttons, each described once: where it takes a press, the flags that
// enable and hold it, its faces, and what its release does. The press and the release walk
// the table of them in its order; a repaint draws each at rest in its up face.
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

inline constexpr TransportButton kRewButton{.area = kRewArea,
                                            .enabled = &ButtonFields::rewEnabled,
                                            .held = &ButtonFields::rewHeld,
                                            .upFace = bitmap::kRewUp,
                                            .downFace = bitmap::kRewDown,
                                            .release = nullptr};
inline constexpr TransportButton kFfButton{.area = kFfArea,
                                           .enabled = &ButtonFields::ffEnabled,
                                           .held = &ButtonFields::ffHeld,
                                           .upFace = bitmap::kFfUp,
                                           .downFace = bitmap::kFfDown,
                                           .release = nullptr};
inline constexpr TransportButton kNextButton{.area = kNextArea,
                                             .enabled = &ButtonFields::nextEnabled,
                                             .held = &ButtonFields::nextHeld,
                                             .upFace = bitmap::kNextUp,
                                             .downFace = bitmap::kNextDown,
                                             .release = &PlayerWindow::SkipNext};
inline constexpr TransportButton kPrevButton{.area = kPrevArea,
                                             .enabled = &ButtonFields::prevEnabled,
                                             .held = &ButtonFields::prevHeld,
                                             .upFace = bitmap::kPrevUp,
                                             .downFace = bitmap::kPrevDown,
                                             .release = &PlayerWindow::SkipPrevious};
inline constexpr TransportButton kPlayButton{.area = kPlayArea,
                                             .enabled = &ButtonFields::playEnabled,
                                             .held = &ButtonFields::playHeld,
                                             .upFace = bitmap::kPlayUp,
                                             .downFace = bitmap::kPlayDown,
                                             .release = &PlayerWindow::PlayPause};
inline constexpr TransportButton kStopButton{.area = kStopArea,
                                             .enabled = &ButtonFields::stopEnabled,
                                             .held = &ButtonFields::stopHeld,
                                             .upFace = bitmap::kStopUp,
                                             .downFace = bitmap::kStopDown,
                                             .release = &PlayerWindow::StopPlay};

// The order in which the press and the release try them.
inline constexpr TransportButton kTransportButtons[] = {kRewButton,  kFfButton,   kNextButton,
                                                        kPrevButton, kPlayButton, kStopButton};

}  // namespace tarvik::panel
