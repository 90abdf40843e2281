// SPDX-License-Identifier: GPL-3.0-or-later
// What the play-mode buttons do: what may refuse them, REPEAT's preview, and what a release
// does: it switches the mode, whose lamp is drawn as the mode changes, and a mode that changes
// the order of play restarts the disc.

#include "panel/Dialogs.h"
#include "panel/ModeButtons.h"
#include "platform/ui/Window.h"

namespace tarvik::panel {
namespace {

// A new play mode takes over a disc that is not stopped: it stops and plays again in the new
// order.
void RestartInNewOrder(PlayerWindow& player) {
  if (player.changer().Transport() == TransportState::Stopped) return;
  player.StopPlay();
  player.PressPlay();
}

}  // namespace

bool ModesMayChange(const PlayerWindow& player) {
  return player.engine.trackEntryState == TrackEntryState::None &&
         player.engine.skipRequest == SkipRequest::None &&
         player.changer().Transport() != TransportState::Paused;
}

void PreviewRepeat(PlayerWindow& player) {
  LightLabel<kRepeatLamp>(player);
  State().modes.PreviewRepeat();
}

void RepeatOn(PlayerWindow&) { State().modes.SetRepeat(RepeatMode::Playing); }

void RepeatOff(PlayerWindow&) { State().modes.SetRepeat(RepeatMode::Off); }

// The lamp shows lit while the dialog is open; a cancelled or empty program leaves the count
// as it was, and the release's last redraw puts the lamp out again.
void ProgramOn(PlayerWindow& player) {
  PlayerState& state = State();
  DrawModeLamp(player, kProgramLamp, true);
  int previousCount = state.playCount;
  int result = RunProgramDialog(player.changer());
  if (state.playCount != 0 && result != platform::ui::IDCANCEL) {
    state.modes.SetProgram(ProgramMode::Idle);
    state.modes.SetShuffle(ShuffleMode::Off);
    state.modes.SetScope(DiscScope::CurrentDisc);
    RestartInNewOrder(player);
  } else {
    state.playCount = previousCount;
  }
}

void ProgramOff(PlayerWindow& player) { player.EndProgramPlay(); }

void ShuffleOn(PlayerWindow& player) {
  State().modes.SetShuffle(ShuffleMode::Selected);
  player.EndProgramPlay();
  player.RefreshIndicators();
  RestartInNewOrder(player);
}

void ShuffleOff(PlayerWindow&) { State().modes.SetShuffle(ShuffleMode::Off); }

void AllDiscOn(PlayerWindow& player) {
  State().modes.SetScope(DiscScope::AllDiscs);
  player.EndProgramPlay();
  RestartInNewOrder(player);
  player.RefreshIndicators();
}

void AllDiscOff(PlayerWindow& player) {
  State().modes.SetScope(DiscScope::CurrentDisc);
  player.RefreshIndicators();
}

}  // namespace tarvik::panel
