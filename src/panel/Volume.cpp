// SPDX-License-Identifier: GPL-3.0-or-later
// Volume and balance through the auxiliary-audio device of the selected input: reading the
// device's word into volume and balance, writing them back, and the button steps.

#include <cstdio>

#include "app/PlayerWindow.h"
#include "panel/VolumeButtons.h"
#include "panel/VolumeWord.h"
#include "platform/auxaudio/AuxAudio.h"

namespace tarvik {
namespace {

namespace aux = platform::auxaudio;

constexpr std::string_view kCannotSetVolume = "Can not set Volume for AUXIN... ";

// With "/audio" the first read shows what each device of the wanted kind offers.
void ShowCapabilities(PlayerWindow& player, bool auxInSelected, const aux::AUXCAPS& caps) {
  char text[kTextBufferSize];
  std::snprintf(
      text, sizeof text,
      auxInSelected ? "AUXIN Technology:%x , dwSupport:%lx \n" : "CDIN Technology:%x , dwSupport:%lx \n",
      static_cast<unsigned>(caps.wTechnology), static_cast<unsigned long>(caps.dwSupport));
  player.ShowMessage(text);
}

// The first device of the wanted kind that has a volume, or kNoAuxDevice. With "/audio" the
// player is given, and what each device of that kind offers is shown.
uint16_t ChooseDevice(uint16_t wanted, PlayerWindow* showCapabilitiesTo) {
  unsigned count = aux::auxGetNumDevs();
  for (unsigned n = 0; n < count && n < kNoAuxDevice; ++n) {
    aux::AUXCAPS caps;
    if (aux::auxGetDevCaps(n, caps) != aux::MMSYSERR_NOERROR) continue;
    if ((caps.wTechnology & wanted) == 0) continue;
    if (showCapabilitiesTo) ShowCapabilities(*showCapabilitiesTo, wanted == aux::AUXCAPS_AUXIN, caps);
    if (caps.dwSupport & aux::AUXCAPS_VOLUME) return static_cast<uint16_t>(n);
  }
  return kNoAuxDevice;
}

}  // namespace

bool panel::AuxInputAvailable() { return ChooseDevice(aux::AUXCAPS_AUXIN, nullptr) != kNoAuxDevice; }

uint32_t PlayerWindow::ReadAuxVolume() {
  PlayerState& state = State();
  state.auxDevice = kNoAuxDevice;
  if (aux::auxGetNumDevs() == 0) {
    state.volumeState = VolumeUnavailable;
    return 0;
  }
  // The boxes of "/audio" belong to the first read only; a box's own message loop may paint
  // the panel, which reads again, so the mark goes before the first box comes up.
  bool firstAudioRead = RunModeOf(state) == RunMode::Audio;
  if (firstAudioRead) SetRunMode(state, RunMode::AudioRead);
  // An auxiliary input chosen in an earlier run, on a sound card that has none now, gives way
  // to the CD input rather than leave the panel without a volume control (for this run only:
  // AuxMode keeps the choice).
  if (settings.auxInSelected && !panel::AuxInputAvailable()) settings.auxInSelected = false;
  uint16_t wanted = settings.auxInSelected ? aux::AUXCAPS_AUXIN : aux::AUXCAPS_CDAUDIO;
  state.auxDevice = ChooseDevice(wanted, firstAudioRead ? this : nullptr);

  uint32_t word = 0;
  if (state.auxDevice == kNoAuxDevice) {
    state.volumeState = VolumeUnavailable;
  } else {
    if (aux::auxGetVolume(state.auxDevice, word) != aux::MMSYSERR_NOERROR) {
      state.volumeState = VolumeUnavailable;
      return 0;
    }
    // A word the player wrote itself keeps the volume and balance it was made of: read back
    // through integer division they would drift at every press, and volume 0 has no balance.
    if (!state.volumeWritten || word != volume::WordOf(state.volume, state.balance)) {
      volume::VolumeAndBalance read = volume::VolumeAndBalanceOf(word);
      state.volume = read.volume;
      state.balance = read.balance;
    }
  }
  return word;
}

void PlayerWindow::SendVolume(unsigned balance) {
  PlayerState& state = State();
  if (state.volumeState == VolumeUnavailable) return;
  uint32_t word = volume::WordOf(state.volume, balance);
  if (state.volumeState == VolumeMuted) return;  // the device keeps its muted level
  state.volumeWritten = true;
  // Written twice in a row; the second write tells whether the device took the word.
  aux::auxSetVolume(state.auxDevice, word);
  if (aux::auxSetVolume(state.auxDevice, word) != aux::MMSYSERR_NOERROR) ShowMessage(kCannotSetVolume);
}

int PlayerWindow::SendVolumeWord(uint32_t word) {
  PlayerState& state = State();
  if (state.volumeState == VolumeUnavailable) return -1;
  return aux::auxSetVolume(state.auxDevice, word);
}

void PlayerWindow::VolumeStep(int direction) {
  if (!panel::VolumeAdjustable(*this)) return;
  PlayerState& state = State();
  DrawBitmapAt(layout.volumeRocker, direction > 0 ? bitmap::kRockerPlusDown : bitmap::kRockerMinusDown);
  state.volume = static_cast<uint8_t>(volume::NextVolume(state.volume, direction));
  SendVolume(state.balance);
  DrawVolumeMeter(state.volume, state.balance);
}

void PlayerWindow::BalanceStep(int direction) {
  if (!panel::BalanceAdjustable(*this)) return;
  PlayerState& state = State();
  DrawBitmapAt(layout.balanceButton, direction > 0 ? bitmap::kBalanceRightDown : bitmap::kBalanceLeftDown);
  state.balance = static_cast<uint8_t>(volume::NextBalance(state.balance, direction));
  SendVolume(state.balance);
  DrawVolumeMeter(state.volume, state.balance);
}

}  // namespace tarvik
