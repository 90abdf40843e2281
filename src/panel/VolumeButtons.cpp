// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/VolumeButtons.h"

#include "panel/Buttons.h"
#include "panel/PanelButtons.h"
#include "panel/VolumeWord.h"

namespace tarvik::panel {
namespace {

// Either lamp switches to the other input, so neither can while there is no auxiliary input.
bool InputSwitchAllowed(int enabled) {
  return enabled == 1 && State().volumeState != VolumeUnavailable && AuxInputAvailable();
}

}  // namespace

bool VolumeAdjustable(const PlayerWindow& player) {
  return player.buttons.volumeEnabled && State().volumeState == VolumeNormal;
}

bool BalanceAdjustable(const PlayerWindow& player) {
  return player.buttons.balanceEnabled && State().volumeState == VolumeNormal;
}

void PressVolumeUp(PlayerWindow& player) {
  if (!VolumeAdjustable(player)) return player.Beep();
  player.buttons.volUpHeld = true;
  player.VolumeStep(+1);
}

void PressVolumeDown(PlayerWindow& player) {
  if (!VolumeAdjustable(player)) return player.Beep();
  player.buttons.volDownHeld = true;
  player.VolumeStep(-1);
}

void PressBalanceLeft(PlayerWindow& player) {
  if (!BalanceAdjustable(player)) return player.Beep();
  player.BalanceStep(-1);
}

void PressBalanceRight(PlayerWindow& player) {
  if (!BalanceAdjustable(player)) return player.Beep();
  player.BalanceStep(+1);
}

void PressBalanceCentre(PlayerWindow& player) {
  if (!BalanceAdjustable(player)) return player.Beep();
  PlayerState& state = State();
  player.DrawBitmapAt(player.layout.balanceButton, bitmap::kBalanceCentreDown);
  player.buttons.balanceHeld = 0;  // the centre does not repeat
  player.buttons.balanceCentreHeld = true;
  state.balance = volume::kBalanceCentre;
  player.SendVolume(volume::kBalanceCentre);
  player.DrawVolumeMeter(state.volume, state.balance);
}

void PressCdIn(PlayerWindow& player) {
  if (!InputSwitchAllowed(player.buttons.cdInEnabled)) return player.Beep();
  player.DrawBitmapAt(player.layout.cdInLamp, bitmap::kLampUnlit);
  player.buttons.cdInHeld = true;
}

void PressAuxIn(PlayerWindow& player) {
  if (!InputSwitchAllowed(player.buttons.auxInEnabled)) return player.Beep();
  player.DrawBitmapAt(player.layout.auxInLamp, bitmap::kLampUnlit);
  player.buttons.auxInHeld = true;
}

bool MuteAvailable(const PlayerWindow&) { return State().volumeState != VolumeUnavailable; }

void ReleaseVolumeAndBalance(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  if (b.volUpHeld || b.volDownHeld) {
    player.DrawBitmapAt(player.layout.volumeRocker, bitmap::kRockerUp);
    b.volUpHeld = false;
    b.volDownHeld = false;
  }
  if (b.balanceHeld != 0 || b.balanceCentreHeld) {
    player.DrawBitmapAt(player.layout.balanceButton, bitmap::kBalanceUp);
    b.balanceHeld = 0;
    b.balanceCentreHeld = false;
  }
}

void ReleaseInputs(PlayerWindow& player) {
  ButtonFields& b = player.buttons;
  bool pressed = b.cdInHeld || b.auxInHeld;
  b.cdInHeld = false;
  b.auxInHeld = false;
  if (!pressed || State().volumeState == VolumeUnavailable || !AuxInputAvailable()) return;
  // Either lamp switches to the other input.
  int& auxInSelected = player.settings.auxInSelected;
  if (auxInSelected == 0) {
    player.DrawBitmapAt(player.layout.auxInLamp, bitmap::kLampLit);
    player.DrawBitmapAt(player.layout.cdInLamp, bitmap::kLampUnlit);
    auxInSelected = 1;
  } else {
    player.DrawBitmapAt(player.layout.auxInLamp, bitmap::kLampUnlit);
    player.DrawBitmapAt(player.layout.cdInLamp, bitmap::kLampLit);
    auxInSelected = 0;
  }
  player.ReadAuxVolume();
  player.DrawVolumeMeter(State().volume, State().balance);
}

// Its LED shows the new state.
void SwitchMute(PlayerWindow& player) {
  PlayerState& state = State();
  if (state.volumeState == VolumeNormal) {
    player.DrawBitmapAt(player.layout.muteButton, bitmap::kMuteLedOn);
    state.savedVolumeWord = static_cast<int32_t>(player.ReadAuxVolume());
    // A device that is gone cannot be muted; it stays unavailable.
    if (state.volumeState == VolumeUnavailable) return;
    state.balance = volume::kBalanceCentre;
    state.volume = 0;
    player.SendVolume(volume::kBalanceCentre);  // still normal: the device gets level 0
    player.DrawVolumeMeter(0, volume::kBalanceCentre);
    state.volumeState = VolumeMuted;
  } else if (state.volumeState == VolumeMuted) {
    player.DrawBitmapAt(player.layout.muteButton, bitmap::kMuteLedOff);
    state.volumeState = VolumeNormal;
    player.SendVolumeWord(static_cast<uint32_t>(state.savedVolumeWord));
    player.ReadAuxVolume();
    player.DrawVolumeMeter(state.volume, state.balance);
  }
}

}  // namespace tarvik::panel
