// What the left-button release does: every held button, in a fixed order, is drawn up again,
// its flag cleared and its action performed. Each flag is cleared before its action, because
// an action may send a release of its own (the imitated PLAY press) or run a dialog whose
// message loop delivers further events.

#include "panel/Buttons.h"
#include "panel/Dialogs.h"
#include "panel/VolumeButtons.h"
#include "platform/ui/Window.h"

namespace tarvik::panel {
namespace {

struct ModeLamp {
  Point PanelLayout::*label;
  Point PanelLayout::*button;
  uint16_t litLabel;
  uint16_t blankLabel;
};

constexpr ModeLamp kRepeatLamp{&PanelLayout::repeatLabel, &PanelLayout::repeatButton, kRepeatLabelLit,
                               kRepeatLabelBlank};
constexpr ModeLamp kProgramLamp{&PanelLayout::programLabel, &PanelLayout::programButton, kProgramLabelLit,
                                kProgramLabelBlank};
constexpr ModeLamp kShuffleLamp{&PanelLayout::shuffleLabel, &PanelLayout::shuffleButton, kShuffleLabelLit,
                                kShuffleLabelBlank};
constexpr ModeLamp kAllDiscLamp{&PanelLayout::allDiscLabel, &PanelLayout::allDiscButton, kAllDiscLabelLit,
                                kAllDiscLabelBlank};

// The mode's label on the LCD and the LED on its button.
void DrawModeLamp(PlayerWindow& player, const ModeLamp& lamp, bool on) {
  player.DrawBitmapAt(player.layout.*lamp.label, on ? lamp.litLabel : lamp.blankLabel);
  player.DrawBitmapAt(player.layout.*lamp.button, on ? kModeLedOn : kModeLedOff);
}

void ReleaseSearch(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.rewHeld == 1) {
    player.DrawBitmapAt(player.layout.rewButton, kRewUp);
    b.rewHeld = 0;
  }
  if (b.ffHeld == 1) {
    player.DrawBitmapAt(player.layout.ffButton, kFfUp);
    b.ffHeld = 0;
  }
}

void ReleaseTransport(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.nextHeld == 1) {
    player.DrawBitmapAt(player.layout.nextButton, kNextUp);
    b.nextHeld = 0;
    player.SkipNext();
  }
  if (b.prevHeld == 1) {
    player.DrawBitmapAt(player.layout.prevButton, kPrevUp);
    b.prevHeld = 0;
    player.SkipPrevious();
  }
  if (b.playHeld == 1) {
    player.DrawBitmapAt(player.layout.playButton, kPlayUp);
    b.playHeld = 0;
    player.PlayPause();
  }
  if (b.stopHeld == 1) {
    player.DrawBitmapAt(player.layout.stopButton, kStopUp);
    b.stopHeld = 0;
    player.StopPlay();
  }
}

// True when the player has ended.
bool ReleasePower(PlayerWindow& player) {
  if (player.buttons.powerHeld != 1) return false;
  player.DrawBitmapAt(player.layout.powerButton, kPowerUp);
  player.buttons.powerHeld = 0;
  player.ExitPlayer();
  return true;
}

void ReleaseIcon(PlayerWindow& player) {
  if (player.buttons.iconHeld != 1) return;
  player.DrawBitmapAt(player.layout.iconButton, kIconUp);
  player.buttons.iconHeld = 0;
  player.FitWindowToPanel();
  if (player.window()) player.window()->Minimize();
  player.shell.iconState = 1;
  player.SetArrowCursor();
}

// The tick stays away from the device while its door moves.
void ReleaseEject(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.ejectHeld != 1) return;
  b.ejectEnabled = 0;
  player.DrawBitmapAt(player.layout.ejectButton, kEjectUp);
  b.ejectHeld = 0;
  if (player.window()) player.window()->KillTimer(player.shell.timerId);
  if (player.shell.iconState != 1) player.SetWaitCursor();
  player.EjectOrLoad();
  player.SetArrowCursor();
  b.ejectEnabled = 1;
  if (player.StartTimer() != 0) player.ExitPlayer();
}

void ReleaseDiscChange(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.discUpHeld != 1 && b.discDownHeld != 1) return;
  int direction = b.discUpHeld == 1 ? 1 : 0;
  player.EnableControls(0);
  player.DrawBitmapAt(player.layout.discRocker, kRockerUp);
  player.engine.lcdCovered = 1;  // the tick that finds the new disc ready uncovers the LCD
  player.LcdWipeOut(1);
  player.ChangeDisc(direction);
  player.RefreshIndicators();
  b.discUpHeld = 0;
  b.discDownHeld = 0;
}

void ReleaseTrackButtons(PlayerWindow& player) {
  for (int i = 0; i < kTrackButtonCount; ++i) {
    if (player.buttons.trackHeld[i] != 1) continue;
    player.DrawBitmapAt(player.layout.trackButtons[i], static_cast<uint16_t>(kTrackUpFirst + i));
    player.buttons.trackHeld[i] = 0;
  }
}

void ReleaseAbout(PlayerWindow& player) {
  if (player.buttons.aboutHeld != 1) return;
  player.buttons.aboutHeld = 0;
  RunAboutBox();
}

void ReleaseRepeat(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.repeatHeld != 1) return;
  b.repeatHeld = 0;
  PlayerState& state = State();
  if (b.repeatOn == 1) {
    DrawModeLamp(player, kRepeatLamp, false);
    b.repeatOn = 0;
    state.repeatMode = 0;
  } else {
    DrawModeLamp(player, kRepeatLamp, true);
    b.repeatOn = 1;
    state.repeatMode = kRepeatOnPlaying;
  }
}

// A new play mode takes over a disc that is not stopped: it stops and plays again in the new
// order.
void RestartInNewOrder(PlayerWindow& player) {
  if (State().transportState == Stopped) return;
  player.StopPlay();
  player.PressPlay();
}

void ReleaseProgram(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.programHeld != 1) return;
  b.programHeld = 0;
  PlayerState& state = State();
  int previousCount = state.playCount;
  if (b.programOn == 1) {
    DrawModeLamp(player, kProgramLamp, false);
    b.programOn = 0;
    state.programMode = 0;
    return;
  }
  DrawModeLamp(player, kProgramLamp, true);
  b.programOn = 1;
  int result = RunProgramDialog();
  if (state.playCount != 0 && result != platform::ui::IDCANCEL) {
    b.programOn = 1;
    state.programMode = kModeSelected;
    state.shuffleMode = 0;
    b.shuffleOn = 0;
    b.allDiscOn = 0;
    state.discScope = 0;
    RestartInNewOrder(player);
  } else {
    state.playCount = previousCount;
    b.programOn = 0;
  }
}

void ReleaseShuffle(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.shuffleHeld != 1) return;
  b.shuffleHeld = 0;
  PlayerState& state = State();
  if (b.shuffleOn == 1) {
    DrawModeLamp(player, kShuffleLamp, false);
    state.shuffleMode = 0;
    b.shuffleOn = 0;
    return;
  }
  DrawModeLamp(player, kShuffleLamp, true);
  b.shuffleOn = 1;
  state.shuffleMode = kModeSelected;
  b.programOn = 0;
  state.programMode = 0;
  player.RefreshIndicators();
  RestartInNewOrder(player);
}

void ReleaseAllDisc(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.allDiscHeld != 1) return;
  b.allDiscHeld = 0;
  PlayerState& state = State();
  if (b.allDiscOn == 1) {
    DrawModeLamp(player, kAllDiscLamp, false);
    b.allDiscOn = 0;
    state.discScope = 0;
  } else {
    DrawModeLamp(player, kAllDiscLamp, true);
    b.allDiscOn = 1;
    state.discScope = kScopeAllDiscs;
    b.programOn = 0;
    state.programMode = 0;
    RestartInNewOrder(player);
  }
  player.RefreshIndicators();
}

void ReleaseTime(PlayerWindow& player) {
  if (player.buttons.timeHeld != 1) return;
  player.DrawBitmapAt(player.layout.timeButton, kTimeUp);
  player.buttons.timeHeld = 0;
  player.RefreshIndicators();
}

}  // namespace

bool ReleaseHeldButtons(PlayerWindow& player) {
  ReleaseVolumeAndBalance(player);
  ReleaseSearch(player);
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
