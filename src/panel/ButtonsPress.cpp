// SPDX-License-Identifier: GPL-3.0-or-later
// What a left-button press does to the buttons under the pointer. Every button whose area
// holds the point reacts, so a press where two areas overlap goes down on both.

#include "panel/Buttons.h"
#include "panel/ModeButtons.h"
#include "panel/PressRectangles.h"
#include "panel/TransportButtons.h"
#include "panel/VolumeButtons.h"

namespace tarvik::panel {
namespace {

void PressPower(PlayerWindow& player) {
  if (!player.buttons.powerEnabled) return;
  player.DrawBitmapAt(player.layout.powerButton, bitmap::kPowerDown);
  player.buttons.powerHeld = true;
}

void PressIcon(PlayerWindow& player) {
  if (player.IsMinimized()) return;
  player.DrawBitmapAt(player.layout.iconButton, bitmap::kIconDown);
  player.buttons.iconHeld = true;
}

void PressEject(PlayerWindow& player) {
  if (!player.buttons.ejectEnabled) return;
  player.DrawBitmapAt(player.layout.ejectButton, bitmap::kEjectDown);
  player.buttons.ejectHeld = true;
}

void PressAbout(PlayerWindow& player) { player.buttons.aboutHeld = true; }

// The display mode changes at once; the labels follow at the release.
void PressTime(PlayerWindow& player) {
  player.DrawBitmapAt(player.layout.timeButton, bitmap::kTimeDown);
  player.buttons.timeHeld = true;
  player.buttons.totalTimeMode = player.buttons.totalTimeMode == 1 ? 0 : 1;
}

void PressDiscUp(PlayerWindow& player) {
  if (player.engine.changerPresent != 1) return;
  player.DrawBitmapAt(player.layout.discRocker, bitmap::kRockerPlusDown);
  player.buttons.discUpHeld = true;
}

void PressDiscDown(PlayerWindow& player) {
  if (player.engine.changerPresent != 1) return;
  player.DrawBitmapAt(player.layout.discRocker, bitmap::kRockerMinusDown);
  player.buttons.discDownHeld = true;
}

struct PanelButton {
  PressArea area;
  void (*press)(PlayerWindow&);
};

// In the order they are tested.
constexpr PanelButton kPanelButtons[] = {
    {kVolumeUpArea, PressVolumeUp},
    {kVolumeDownArea, PressVolumeDown},
    {kBalanceLeftArea, PressBalanceLeft},
    {kBalanceCentreArea, PressBalanceCentre},
    {kBalanceRightArea, PressBalanceRight},
    {kPowerArea, PressPower},
    {kCdInArea, PressCdIn},
    {kAuxInArea, PressAuxIn},
    {kIconArea, PressIcon},
    {kEjectArea, PressEject},
    {kMuteArea, PressMuteButton},
    {kAboutArea, PressAbout},
    {kTimeArea, PressTime},
    {kDiscUpArea, PressDiscUp},
    {kDiscDownArea, PressDiscDown},
};

// The play modes stay as they are while a track number is typed, a skip is pending or the
// disc is paused.
bool ModesMayChange(const PlayerWindow& player) {
  return player.engine.trackEntryState == TrackEntryState::None &&
         player.engine.skipRequest == SkipRequest::None && State().transportState != TransportState::Paused;
}

}  // namespace

void PressPanelButtons(PlayerWindow& player, Point p) {
  for (const PanelButton& button : kPanelButtons)
    if (Contains(player.layout, button.area, p)) button.press(player);
}

bool DiscGroupReady(PlayerWindow& player) {
  PlayerState& state = State();
  if (state.currentDisc < 0 || state.currentDisc >= kSlotCount) return false;
  if (state.deviceOpen[state.currentDisc] != 1) return false;
  player.ReadMode();
  return state.transportState != TransportState::NotReady || state.programMode != ProgramMode::Off;
}

void PressDiscGroup(PlayerWindow& player, Point p) {
  ButtonFields& b = player.buttons;
  for (const TransportButton& button : kTransportButtons) {
    if (!Contains(player.layout, button.area, p) || !(b.*button.enabled)) continue;
    player.DrawBitmapAt(player.layout.*button.area.position, button.downFace);
    b.*button.held = true;
  }

  for (int i = 0; i < kTrackButtonCount; ++i) {
    if (!TrackButtonArea(player.layout, i).Contains(p)) continue;
    player.DrawBitmapAt(player.layout.trackButtons[i], static_cast<uint16_t>(bitmap::kTrackDownFirst + i));
    b.trackHeld[i] = true;
    player.EnterDigit(i);
  }

  for (const ModeButton& button : kModeButtons) {
    if (!Contains(player.layout, button.area, p)) continue;
    if (!ModesMayChange(player)) {
      player.Beep();
      continue;
    }
    player.DrawBitmapAt(player.layout.*button.area.position, bitmap::kModeButtonDown);
    b.*button.held = true;
    player.DrawBitmapAt(player.layout.*button.lamp.label, button.lamp.litLabel);
    if (button.preview) (player.*button.preview)();
  }
}

}  // namespace tarvik::panel
