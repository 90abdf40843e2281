// The lamps, labels and LEDs around the LCD, and the two-column volume meter.

#include <algorithm>

#include "app/PlayerWindow.h"
#include "panel/VolumeButtons.h"

namespace tarvik {
namespace {

constexpr uint16_t kLedOff = 158;
constexpr uint16_t kLedOn = 161;
constexpr uint16_t kTotalTimeLit = 230;
constexpr uint16_t kTotalTimeUnlit = 233;
constexpr uint16_t kSingleTimeLit = 222;
constexpr uint16_t kSingleTimeUnlit = 221;
constexpr uint16_t kVolumeRockerBlank = 299;
constexpr uint16_t kWideButtonBlank = 320;  // balance and MUTE when there is no volume control
constexpr uint16_t kLampBlank = 321;
constexpr uint16_t kLampUnlit = 163;
constexpr uint16_t kLampLit = 164;
constexpr uint16_t kMuteLedOff = 282;
constexpr uint16_t kMuteLedOn = 365;
constexpr uint16_t kDiscRocker = 147;
constexpr uint16_t kDiscRockerBlank = 412;

// Meter columns: eight bars for the 0..255 level, one bar per 32 steps.
constexpr uint16_t kRightColumnOneBar = 392;
constexpr uint16_t kLeftColumnOneBar = 402;
constexpr uint16_t kRightColumnBlank = 410;
constexpr uint16_t kLeftColumnBlank = 411;
constexpr unsigned kLevelsPerBar = 32;
constexpr int kRightColumnOffset = 9;
constexpr unsigned kBalanceCentre = 50;
constexpr unsigned kBalanceRight = 100;
constexpr unsigned kLargestVolume = 255;

struct ModeLamp {
  int ButtonFields::*on;
  uint16_t litLabel;
  uint16_t blankLabel;
  Point PanelLayout::*label;
  Point PanelLayout::*button;
};

// In the order the panel redraws them.
constexpr ModeLamp kModeLamps[] = {
    {&ButtonFields::repeatOn, 198, 199, &PanelLayout::repeatLabel, &PanelLayout::repeatButton},
    {&ButtonFields::programOn, 220, 219, &PanelLayout::programLabel, &PanelLayout::programButton},
    {&ButtonFields::shuffleOn, 210, 216, &PanelLayout::shuffleLabel, &PanelLayout::shuffleButton},
    {&ButtonFields::allDiscOn, 218, 217, &PanelLayout::allDiscLabel, &PanelLayout::allDiscButton},
};

}  // namespace

void PlayerWindow::RefreshIndicators() {
  if (IsMinimized()) return;
  PlayerState& state = State();
  bool covered = engine.lcdCovered == 1;

  // The button LEDs show the modes even while a notice covers the labels.
  for (const ModeLamp& lamp : kModeLamps) {
    bool on = buttons.*lamp.on == 1;
    if (!covered) DrawBitmapAt(layout.*lamp.label, on ? lamp.litLabel : lamp.blankLabel);
    DrawBitmapAt(layout.*lamp.button, on ? kLedOn : kLedOff);
  }

  if (!covered) {
    bool discTime = buttons.totalTimeMode == 1;
    DrawBitmapAt(layout.totalTimeLabel, discTime ? kTotalTimeLit : kTotalTimeUnlit);
    DrawBitmapAt(layout.singleTimeLabel, discTime ? kSingleTimeUnlit : kSingleTimeLit);
  }

  if (state.volumeState == VolumeUnavailable) {
    DrawBitmapAt(layout.volumeRocker, kVolumeRockerBlank);
    DrawBitmapAt(layout.balanceButton, kWideButtonBlank);
  } else {
    ReadAuxVolume();  // may find the control gone and make the volume unavailable
    if (!covered) DrawVolumeMeter(state.volume, state.balance);
  }

  if (state.volumeState == VolumeUnavailable) {
    DrawBitmapAt(layout.cdInLamp, kLampBlank);
    DrawBitmapAt(layout.auxInLamp, kLampBlank);
    DrawBitmapAt(layout.muteButton, kWideButtonBlank);
  } else {
    DrawBitmapAt(layout.muteButton, state.volumeState == VolumeMuted ? kMuteLedOn : kMuteLedOff);
    bool aux = settings.auxInSelected == 1;
    DrawBitmapAt(layout.auxInLamp, !panel::AuxInputAvailable() ? kLampBlank : aux ? kLampLit : kLampUnlit);
    DrawBitmapAt(layout.cdInLamp, aux ? kLampUnlit : kLampLit);
  }

  DrawBitmapAt(layout.discRocker, engine.changerPresent == 1 ? kDiscRocker : kDiscRockerBlank);
}

void PlayerWindow::DrawVolumeMeter(unsigned volume, unsigned balance) {
  if (IsMinimized()) return;
  if (State().volumeState == VolumeUnavailable) {
    volume = 0;
    balance = kBalanceCentre;
  }
  if (engine.lcdCovered == 1) return;
  volume = std::min(volume, kLargestVolume);
  balance = std::min(balance, kBalanceRight);

  unsigned left = volume;
  unsigned right = volume;
  if (balance > kBalanceCentre) left = (kBalanceRight - balance) * volume / kBalanceCentre;
  if (balance < kBalanceCentre) right = volume * balance / kBalanceCentre;

  uint16_t rightColumn = kRightColumnBlank;
  uint16_t leftColumn = kLeftColumnBlank;
  if (volume != 0 || balance != kBalanceCentre) {
    rightColumn = static_cast<uint16_t>(kRightColumnOneBar + right / kLevelsPerBar);
    leftColumn = static_cast<uint16_t>(kLeftColumnOneBar + left / kLevelsPerBar);
  }
  DrawBitmapAt(layout.volumeMeter.x + kRightColumnOffset, layout.volumeMeter.y, rightColumn);
  DrawBitmapAt(layout.volumeMeter, leftColumn);
}

}  // namespace tarvik
