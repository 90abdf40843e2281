// SPDX-License-Identifier: GPL-3.0-or-later
// What the left-button release does: every held button, in a fixed order, is drawn up again,
// its flag cleared and its action performed. Each flag is cleared before its action, because
// an action may send a release of its own (the imitated PLAY press) or run a dialog whose
// message loop delivers further events.

#include "panel/Buttons.h"
#include "panel/Dialogs.h"
#include "panel/ModeLamps.h"
#include "panel/TransportButtons.h"
#include "panel/VolumeButtons.h"
#include "platform/ui/Window.h"

namespace tarvik::panel {
namespace {

// REW, FF, TRACK UP, TRACK DOWN, PLAY/PAUSE and STOP, in their order.
void ReleaseTransport(PlayerWindow& player) {
  for (const TransportButton& button : kTransportButtons) {
    if (!(player.buttons.*button.held)) continue;
    player.DrawBitmapAt(player.layout.*button.area.position, button.upFace);
    player.buttons.*button.held = false;
    if (button.release) (player.*button.release)();
  }
}

// True when the player has ended.
bool ReleasePower(PlayerWindow& player) {
  if (!player.buttons.powerHeld) return false;
  player.DrawBitmapAt(player.layout.powerButton, bitmap::kPowerUp);
  player.buttons.powerHeld = false;
  player.ExitPlayer();
  return true;
}

void ReleaseIcon(PlayerWindow& player) {
  if (!player.buttons.iconHeld) return;
  player.DrawBitmapAt(player.layout.iconButton, bitmap::kIconUp);
  player.buttons.iconHeld = false;
  player.FitWindowToPanel();
  if (player.window()) player.window()->Minimize();
  player.shell.iconState = 1;
  player.SetArrowCursor();
}

// The tick stays away from the device while its door moves.
void ReleaseEject(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.ejectHeld) return;
  b.ejectEnabled = false;
  player.DrawBitmapAt(player.layout.ejectButton, bitmap::kEjectUp);
  b.ejectHeld = false;
  if (player.window()) player.window()->KillTimer(player.shell.timerId);
  if (player.shell.iconState != 1) player.SetWaitCursor();
  player.EjectOrLoad();
  player.SetArrowCursor();
  b.ejectEnabled = true;
  if (player.StartTimer() != 0) player.ExitPlayer();
}

void ReleaseDiscChange(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.discUpHeld && !b.discDownHeld) return;
  int direction = b.discUpHeld ? 1 : 0;
  player.EnableControls(0);
  player.DrawBitmapAt(player.layout.discRocker, bitmap::kRockerUp);
  player.engine.lcdCovered = 1;  // the tick that finds the new disc ready uncovers the LCD
  player.LcdWipeOut(WipeKind::ChangingDisc);
  player.ChangeDisc(direction);
  player.RefreshIndicators();
  b.discUpHeld = false;
  b.discDownHeld = false;
}

void ReleaseTrackButtons(PlayerWindow& player) {
  for (int i = 0; i < kTrackButtonCount; ++i) {
    if (!player.buttons.trackHeld[i]) continue;
    player.DrawBitmapAt(player.layout.trackButtons[i], static_cast<uint16_t>(bitmap::kTrackUpFirst + i));
    player.buttons.trackHeld[i] = false;
  }
}

void ReleaseAbout(PlayerWindow& player) {
  if (!player.buttons.aboutHeld) return;
  player.buttons.aboutHeld = false;
  RunAboutBox();
}

void ReleaseRepeat(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.repeatHeld) return;
  b.repeatHeld = false;
  if (b.repeatOn) {
    DrawModeLamp(player, kRepeatLamp, false);
    player.SetRepeatMode(RepeatMode::Off);
  } else {
    DrawModeLamp(player, kRepeatLamp, true);
    player.SetRepeatMode(RepeatMode::Playing);
  }
}

// A new play mode takes over a disc that is not stopped: it stops and plays again in the new
// order.
void RestartInNewOrder(PlayerWindow& player) {
  if (State().transportState == TransportState::Stopped) return;
  player.StopPlay();
  player.PressPlay();
}

void ReleaseProgram(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.programHeld) return;
  b.programHeld = false;
  PlayerState& state = State();
  int previousCount = state.playCount;
  if (b.programOn) {
    DrawModeLamp(player, kProgramLamp, false);
    player.SetProgramMode(ProgramMode::Off);
    return;
  }
  DrawModeLamp(player, kProgramLamp, true);  // lit while the dialog is open
  int result = RunProgramDialog();
  if (state.playCount != 0 && result != platform::ui::IDCANCEL) {
    player.SetProgramMode(ProgramMode::Idle);
    player.SetShuffleMode(ShuffleMode::Off);
    player.SetDiscScope(DiscScope::CurrentDisc);
    RestartInNewOrder(player);
  } else {
    state.playCount = previousCount;
  }
}

void ReleaseShuffle(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.shuffleHeld) return;
  b.shuffleHeld = false;
  if (b.shuffleOn) {
    DrawModeLamp(player, kShuffleLamp, false);
    player.SetShuffleMode(ShuffleMode::Off);
    return;
  }
  DrawModeLamp(player, kShuffleLamp, true);
  player.SetShuffleMode(ShuffleMode::Selected);
  player.SetProgramMode(ProgramMode::Off);
  player.RefreshIndicators();
  RestartInNewOrder(player);
}

void ReleaseAllDisc(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (!b.allDiscHeld) return;
  b.allDiscHeld = false;
  if (b.allDiscOn) {
    DrawModeLamp(player, kAllDiscLamp, false);
    player.SetDiscScope(DiscScope::CurrentDisc);
  } else {
    DrawModeLamp(player, kAllDiscLamp, true);
    player.SetDiscScope(DiscScope::AllDiscs);
    player.SetProgramMode(ProgramMode::Off);
    RestartInNewOrder(player);
  }
  player.RefreshIndicators();
}

void ReleaseTime(PlayerWindow& player) {
  if (!player.buttons.timeHeld) return;
  player.DrawBitmapAt(player.layout.timeButton, bitmap::kTimeUp);
  player.buttons.timeHeld = false;
  player.RefreshIndicators();
}

}  // namespace

bool ReleaseHeldButtons(PlayerWindow& player) {
  ReleaseVolumeAndBalance(player);
  ReleaseTransport(player);
  if (ReleasePower(player)) return false;
  ReleaseInputs(player);
  ReleaseIcon(player);
  ReleaseEject(player);
  ReleaseDiscChange(player);
  ReleaseTrackButtons(player);
  ReleaseAbout(player);
  ReleaseRepeat(player);
  ReleaseProgram(player);
  ReleaseShuffle(player);
  ReleaseAllDisc(player);
  ReleaseMute(player);
  ReleaseTime(player);
  return true;
}

}  // namespace tarvik::panel
