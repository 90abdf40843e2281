// SPDX-License-Identifier: GPL-3.0-or-later
// The four play-mode lamps: each lights a label on the LCD and the LED on its button while its
// mode is on.
#pragma once

#include <cstdint>

#include "app/PlayerWindow.h"

namespace tarvik::panel {

struct ModeLamp {
  PlayMode mode;
  Point PanelLayout::*label;
  Point PanelLayout::*button;
  uint16_t litLabel;
  uint16_t blankLabel;
};

inline constexpr ModeLamp kRepeatLamp{PlayMode::Repeat, &PanelLayout::repeatLabel, &PanelLayout::repeatButton,
                                      bitmap::kRepeatLabelLit, bitmap::kRepeatLabelBlank};
inline constexpr ModeLamp kProgramLamp{PlayMode::Program, &PanelLayout::programLabel,
                                       &PanelLayout::programButton, bitmap::kProgramLabelLit,
                                       bitmap::kProgramLabelBlank};
inline constexpr ModeLamp kShuffleLamp{PlayMode::Shuffle, &PanelLayout::shuffleLabel,
                                       &PanelLayout::shuffleButton, bitmap::kShuffleLabelLit,
                                       bitmap::kShuffleLabelBlank};
inline constexpr ModeLamp kAllDiscLamp{PlayMode::AllDisc, &PanelLayout::allDiscLabel,
                                       &PanelLayout::allDiscButton, bitmap::kAllDiscLabelLit,
                                       bitmap::kAllDiscLabelBlank};

// In the order the panel redraws them.
inline constexpr const ModeLamp* kModeLamps[] = {&kRepeatLamp, &kProgramLamp, &kShuffleLamp, &kAllDiscLamp};

// The LED on the button, and the label too unless a notice covers the LCD.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp, bool on, bool labelShown = true);

// The lamp as its mode stands; the label only while no notice covers the LCD.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp);

}  // namespace tarvik::panel
