// SPDX-License-Identifier: GPL-3.0-or-later
// What the engine does to the play modes beside switching them: a stop or pause idles the
// running ones, and program play ends with its list in a state the sequencer can take up.

#include "app/PlayerWindow.h"

namespace tarvik {

// A program just loaded waits at index -1 for the tick to take up its first entry; switched
// off before that tick, it leaves the list at its first entry rather than before it.
void PlayerWindow::EndProgramPlay() {
  PlayerState& state = State();
  state.modes.SetProgram(ProgramMode::Off);
  if (state.playIndex < 0) state.playIndex = 0;
}

// The lists stay: PLAY goes on with the program, and shuffles afresh only after a stop.
void PlayerWindow::PauseRunningModes() {
  PlayModes& modes = State().modes;
  if (modes.Program() == ProgramMode::Playing) modes.SetProgram(ProgramMode::Idle);
  if (modes.Shuffle() == ShuffleMode::Playing) modes.SetShuffle(ShuffleMode::Selected);
}

}  // namespace tarvik
