// SPDX-License-Identifier: GPL-3.0-or-later
// The four play modes and their lamps. Each mode is held twice, as the value the engine reads
// (PlayerState) and as the lamp flag the panel draws (ButtonFields); these writers are the
// only places that change either, so a lamp is lit exactly while its mode is on.

#include "app/PlayerWindow.h"

namespace tarvik {

void PlayerWindow::SetRepeatMode(RepeatMode mode) {
  State().repeatMode = mode;
  buttons.repeatOn = mode != RepeatMode::Off;
}

// A program just loaded waits at index -1 for the tick to take up its first entry; switched
// off before that tick, it leaves the list at its first entry rather than before it.
void PlayerWindow::SetProgramMode(ProgramMode mode) {
  PlayerState& state = State();
  state.programMode = mode;
  buttons.programOn = mode != ProgramMode::Off;
  if (mode == ProgramMode::Off && state.playIndex < 0) state.playIndex = 0;
}

void PlayerWindow::SetShuffleMode(ShuffleMode mode) {
  State().shuffleMode = mode;
  buttons.shuffleOn = mode != ShuffleMode::Off;
}

void PlayerWindow::SetDiscScope(DiscScope scope) {
  State().discScope = scope;
  buttons.allDiscOn = scope == DiscScope::AllDiscs;
}

// The lists stay: PLAY goes on with the program, and shuffles afresh only after a stop.
void PlayerWindow::PauseRunningModes() {
  PlayerState& state = State();
  if (state.programMode == ProgramMode::Playing) SetProgramMode(ProgramMode::Idle);
  if (state.shuffleMode == ShuffleMode::Playing) SetShuffleMode(ShuffleMode::Selected);
}

// A list that ends while REPEAT is held down starts again. The lamp keeps its state until
// the release, which reads it to know which way the button toggles, and then sets lamp and
// mode together.
void PlayerWindow::PreviewRepeat() { State().repeatMode = RepeatMode::Playing; }

}  // namespace tarvik
