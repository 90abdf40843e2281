// SPDX-License-Identifier: GPL-3.0-or-later
// The four play-mode lamps: each lights a label on the LCD and the LED on its button.
#pragma once

#include <cstdint>

#include "app/PlayerWindow.h"

namespace tarvik::panel {

struct ModeLamp {
  bool ButtonFields::*on;
  Point PanelLayout::*label;
  Point PanelLayout::*button;
  uint16_t litLabel;
  uint16_t blankLabel;
};

inline constexpr ModeLamp kRepeatLamp{&ButtonFields::repeatOn, &PanelLayout::repeatLabel,
                                      &PanelLayout::repeatButton, bitmap::kRepeatLabelLit,
                                      bitmap::kRepeatLabelBlank};
inline constexpr ModeLamp kProgramLamp{&ButtonFields::programOn, &PanelLayout::programLabel,
                                       &PanelLayout::programButton, bitmap::kProgramLabelLit,
                                       bitmap::kProgramLabelBlank};
inline constexpr ModeLamp kShuffleLamp{&ButtonFields::shuffleOn, &PanelLayout::shuffleLabel,
                                       &PanelLayout::shuffleButton, bitmap::kShuffleLabelLit,
                                       bitmap::kShuffleLabelBlank};
inline constexpr ModeLamp kAllDiscLamp{&ButtonFields::allDiscOn, &PanelLayout::allDiscLabel,
                                       &PanelLayout::allDiscButton, bitmap::kAllDiscLabelLit,
                                       bitmap::kAllDiscLabelBlank};

// In the order the panel redraws them.
inline constexpr const ModeLamp* kModeLamps[] = {&kRepeatLamp, &kProgramLamp, &kShuffleLamp, &kAllDiscLamp};

// The LED on the button, and the label too unless a notice covers the LCD.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp, bool on, bool labelShown = true);

}  // namespace tarvik::panel
