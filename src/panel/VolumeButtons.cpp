// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/VolumeButtons.h"

#include "panel/PanelButtons.h"
#include "panel/VolumeWord.h"

namespace tarvik::panel {
namespace {

// Either lamp switches to the other input, so neither can while there is no auxiliary input.
bool InputSwitchAllowed(bool enabled) {
  // AuxInputAvailable asks the devices anew on each call, so it comes last, after the two cheap
  // tests.
  return enabled && State().volumeState != VolumeUnavailable && AuxInputAvailable();
}

}  // namespace

bool VolumeAdjustable(const PlayerWindow& player) {
  return player.buttons.volumeEnabled && State().volumeState == VolumeNormal;
}

bool BalanceAdjustable(const PlayerWindow& player) {
  return player.buttons.balanceEnabled && State().volumeState == VolumeNormal;
}

bool CdInSwitchable(const PlayerWindow& player) { return InputSwitchAllowed(player.buttons.cdInEnabled); }

bool AuxInSwitchable(const PlayerWindow& player) { return InputSwitchAllowed(player.buttons.auxInEnabled); }

void VolumeUp(PlayerWindow& player) { player.VolumeStep(+1); }

void VolumeDown(PlayerWindow& player) { player.VolumeStep(-1); }

void BalanceLeft(PlayerWindow& player) { player.BalanceStep(-1); }

void BalanceRight(PlayerWindow& player) { player.BalanceStep(+1); }

// The centre does not repeat: it puts the balance in the middle once.
void CentreBalance(PlayerWindow& player) {
  // No DrawBitmapAt is needed as in BalanceStep, because this part has its own down face in the
  // table.
  PlayerState& state = State();
  state.balance = volume::kBalanceCentre;
  player.SendVolume(volume::kBalanceCentre);
  player.DrawVolumeMeter(state.volume, state.balance);
}

// Muted counts as available, unlike for VOLUME and BALANCE, or the same button could not end the
// mute.
bool MuteAvailable(const PlayerWindow&) { return State().volumeState != VolumeUnavailable; }

void SwitchInput(PlayerWindow& player) {
  player.buttons.cdInHeld = false;
  player.buttons.auxInHeld = false;
  if (State().volumeState == VolumeUnavailable || !AuxInputAvailable()) return;
  bool& auxInSelected = player.settings.auxInSelected;
  if (!auxInSelected) {
    player.DrawBitmapAt(player.layout.auxInLamp, bitmap::kLampLit);
    player.DrawBitmapAt(player.layout.cdInLamp, bitmap::kLampUnlit);
    auxInSelected = true;
  } else {
    player.DrawBitmapAt(player.layout.auxInLamp, bitmap::kLampUnlit);
    player.DrawBitmapAt(player.layout.cdInLamp, bitmap::kLampLit);
    auxInSelected = false;
  }
  player.settings.auxInKept = auxInSelected;  // the user's choice, for the next run too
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
    state.savedVolume = state.volume;
    state.savedBalance = state.balance;
    state.balance = volume::kBalanceCentre;
    state.volume = 0;
    player.SendVolume(volume::kBalanceCentre);  // still normal: the device gets level 0
    player.DrawVolumeMeter(0, volume::kBalanceCentre);
    state.volumeState = VolumeMuted;
  } else if (state.volumeState == VolumeMuted) {
    player.DrawBitmapAt(player.layout.muteButton, bitmap::kMuteLedOff);
    state.volumeState = VolumeNormal;
    state.volume = state.savedVolume;  // the read below keeps them while they make the word
    state.balance = state.savedBalance;
    player.SendVolumeWord(static_cast<uint32_t>(state.savedVolumeWord));
    player.ReadAuxVolume();
    player.DrawVolumeMeter(state.volume, state.balance);
  }
}

void GiveBackMutedLevel(PlayerWindow& player) {
  if (State().volumeState == VolumeMuted)
    player.SendVolumeWord(static_cast<uint32_t>(State().savedVolumeWord));
}

}  // namespace tarvik::panel
