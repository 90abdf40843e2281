// SPDX-License-Identifier: GPL-3.0-or-later
// What the four play-mode buttons do: while one is down its lamp's label shows lit, as a
// preview; its release switches the mode on or off, and the lamp follows the mode. Their rows
// are in panel/PanelTable.h.
#pragma once

#include "app/PlayerWindow.h"
#include "panel/ModeLamps.h"

namespace tarvik::panel {

// What a release does to switch a mode on or off.
using ModeSwitch = void (*)(PlayerWindow&);

void RepeatOn(PlayerWindow& player);
void RepeatOff(PlayerWindow& player);
void ProgramOn(PlayerWindow& player);  // runs the program dialog
void ProgramOff(PlayerWindow& player);
void ShuffleOn(PlayerWindow& player);
void ShuffleOff(PlayerWindow& player);
void AllDiscOn(PlayerWindow& player);
void AllDiscOff(PlayerWindow& player);

// The play modes stay as they are while a track number is typed, a skip is pending or the
// disc is paused.
bool ModesMayChange(const PlayerWindow& player);

template <const ModeLamp& lamp>
void LightLabel(PlayerWindow& player) {
  player.DrawBitmapAt(player.layout.*lamp.label, lamp.litLabel);
}

// REPEAT held down also repeats the list already.
void PreviewRepeat(PlayerWindow& player);

template <const ModeLamp& lamp, ModeSwitch switchOn, ModeSwitch switchOff>
void ToggleMode(PlayerWindow& player) {
  (State().modes.IsOn(lamp.mode) ? switchOff : switchOn)(player);
}

}  // namespace tarvik::panel
