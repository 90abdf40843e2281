// SPDX-License-Identifier: GPL-3.0-or-later
// What the play-mode buttons do: what may refuse them, REPEAT's preview, and what a release
// does once the lamp shows the new state: each writer sets lamp and mode together, and a mode
// that changes the order of play restarts the disc.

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
  player.PreviewRepeat();
}

void RepeatOn(PlayerWindow& player) { player.SetRepeatMode(RepeatMode::Playing); }

void RepeatOff(PlayerWindow& player) { player.SetRepeatMode(RepeatMode::Off); }

// The lamp stays lit while the dialog is open; a cancelled or empty program leaves the count
// as it was.
void ProgramOn(PlayerWindow& player) {
  PlayerState& state = State();
  int previousCount = state.playCount;
  int result = RunProgramDialog(player.changer());
  if (state.playCount != 0 && result != platform::ui::IDCANCEL) {
    player.SetProgramMode(ProgramMode::Idle);
    player.SetShuffleMode(ShuffleMode::Off);
    player.SetDiscScope(DiscScope::CurrentDisc);
    RestartInNewOrder(player);
  } else {
    state.playCount = previousCount;
  }
}

void ProgramOff(PlayerWindow& player) { player.SetProgramMode(ProgramMode::Off); }

void ShuffleOn(PlayerWindow& player) {
  player.SetShuffleMode(ShuffleMode::Selected);
  player.SetProgramMode(ProgramMode::Off);
  player.RefreshIndicators();
  RestartInNewOrder(player);
}

void ShuffleOff(PlayerWindow& player) { player.SetShuffleMode(ShuffleMode::Off); }

void AllDiscOn(PlayerWindow& player) {
  player.SetDiscScope(DiscScope::AllDiscs);
  player.SetProgramMode(ProgramMode::Off);
  RestartInNewOrder(player);
  player.RefreshIndicators();
}

void AllDiscOff(PlayerWindow& player) {
  player.SetDiscScope(DiscScope::CurrentDisc);
  player.RefreshIndicators();
}

}  // namespace tarvik::panel
