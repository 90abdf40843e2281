// SPDX-License-Identifier: GPL-3.0-or-later
// The four play-mode buttons, each described once: where it takes a press, its held flag, the
// lamp it toggles, what its press previews and how its release switches the mode on or off.
// The press and the release walk this table in its order.
#pragma once

#include "app/PlayerWindow.h"
#include "panel/ModeLamps.h"
#include "panel/PressRectangles.h"

namespace tarvik::panel {

// What a release does after the lamp is drawn in its new state.
using ModeSwitch = void (*)(PlayerWindow&);

void RepeatOn(PlayerWindow& player);
void RepeatOff(PlayerWindow& player);
void ProgramOn(PlayerWindow& player);  // runs the program dialog
void ProgramOff(PlayerWindow& player);
void ShuffleOn(PlayerWindow& player);
void ShuffleOff(PlayerWindow& player);
void AllDiscOn(PlayerWindow& player);
void AllDiscOff(PlayerWindow& player);

struct ModeButton {
  PressArea area;
  bool ButtonFields::*held;
  const ModeLamp& lamp;             // its label shows lit while the button is down, as a preview
  void (PlayerWindow::*preview)();  // what the press shows of the mode to come, if anything
  ModeSwitch switchOn;
  ModeSwitch switchOff;
};

inline constexpr ModeButton kModeButtons[] = {
    {kRepeatArea, &ButtonFields::repeatHeld, kRepeatLamp, &PlayerWindow::PreviewRepeat, RepeatOn, RepeatOff},
    {kProgramArea, &ButtonFields::programHeld, kProgramLamp, nullptr, ProgramOn, ProgramOff},
    {kShuffleArea, &ButtonFields::shuffleHeld, kShuffleLamp, nullptr, ShuffleOn, ShuffleOff},
    {kAllDiscArea, &ButtonFields::allDiscHeld, kAllDiscLamp, nullptr, AllDiscOn, AllDiscOff},
};

}  // namespace tarvik::panel
