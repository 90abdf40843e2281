// SPDX-License-Identifier: GPL-3.0-or-later
// The lamps, labels and LEDs around the LCD, and the two-column volume meter.

#include <algorithm>

#include "app/PlayerWindow.h"
#include "panel/ModeLamps.h"
#include "panel/VolumeButtons.h"
#include "panel/VolumeWord.h"

namespace tarvik {
namespace {

// Meter columns: eight bars for the 0..255 level, one bar per 32 steps.
constexpr unsigned kLevelsPerBar = 32;

}  // namespace

void PlayerWindow::RefreshIndicators() {
  if (IsMinimized()) return;
  PlayerState& state = State();
  bool covered = engine.lcdCovered;

  // The button LEDs show the modes even while a notice covers the labels.
  for (const panel::ModeLamp* lamp : panel::kModeLamps) panel::DrawModeLamp(*this, *lamp);

  if (!covered) {
    bool discTime = buttons.totalTimeMode;
    DrawBitmapAt(layout.totalTimeLabel, discTime ? bitmap::kTotalTimeLit : bitmap::kTotalTimeUnlit);
    DrawBitmapAt(layout.singleTimeLabel, discTime ? bitmap::kSingleTimeUnlit : bitmap::kSingleTimeLit);
  }

  if (state.volumeState == VolumeUnavailable) {
    DrawBitmapAt(layout.volumeRocker, bitmap::kVolumeRockerBlank);
    DrawBitmapAt(layout.balanceButton, bitmap::kWideButtonBlank);
  } else {
    ReadAuxVolume();  // may find the control gone and make the volume unavailable
    if (!covered) DrawVolumeMeter(state.volume, state.balance);
  }

  if (state.volumeState == VolumeUnavailable) {
    DrawBitmapAt(layout.cdInLamp, bitmap::kLampBlank);
    DrawBitmapAt(layout.auxInLamp, bitmap::kLampBlank);
    DrawBitmapAt(layout.muteButton, bitmap::kWideButtonBlank);
  } else {
    DrawBitmapAt(layout.muteButton,
                 state.volumeState == VolumeMuted ? bitmap::kMuteLedOn : bitmap::kMuteLedOff);
    bool aux = settings.auxInSelected;
    DrawBitmapAt(layout.auxInLamp, !panel::AuxInputAvailable() ? bitmap::kLampBlank
                                   : aux                       ? bitmap::kLampLit
                                                               : bitmap::kLampUnlit);
    DrawBitmapAt(layout.cdInLamp, aux ? bitmap::kLampUnlit : bitmap::kLampLit);
  }

  DrawBitmapAt(layout.discRocker, engine.changerPresent ? bitmap::kRockerUp : bitmap::kDiscRockerBlank);
}

void PlayerWindow::DrawVolumeMeter(unsigned volume, unsigned balance) {
  if (IsMinimized()) return;
  if (State().volumeState == VolumeUnavailable) {
    volume = 0;
    balance = volume::kBalanceCentre;
  }
  if (engine.lcdCovered) return;
  volume = std::min(volume, volume::kLoudest);
  balance = std::min(balance, volume::kBalanceFullRight);

  // The meter shows what each channel gets, as the device is told.
  volume::ChannelLevels levels = volume::LevelsOf(volume, balance);
  uint16_t rightColumn = bitmap::kRightColumnBlank;
  uint16_t leftColumn = bitmap::kLeftColumnBlank;
  if (volume != 0 || balance != volume::kBalanceCentre) {
    rightColumn = static_cast<uint16_t>(bitmap::kRightColumnOneBar + levels.right / kLevelsPerBar);
    leftColumn = static_cast<uint16_t>(bitmap::kLeftColumnOneBar + levels.left / kLevelsPerBar);
  }
  DrawBitmapAt(layout.volumeMeter.x + kMeterRightColumnOffset, layout.volumeMeter.y, rightColumn);
  DrawBitmapAt(layout.volumeMeter, leftColumn);
}

}  // namespace tarvik
