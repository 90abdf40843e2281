// SPDX-License-Identifier: GPL-3.0-or-later
// What a left-button press does to the buttons under the pointer. Every button whose area
// holds the point reacts, so a press where two areas overlap goes down on both.

#include "panel/Buttons.h"
#include "panel/ModeButtons.h"
#include "panel/PanelButtons.h"
#include "panel/PressRectangles.h"
#include "panel/TransportButtons.h"
#include "panel/VolumeButtons.h"

namespace tarvik::panel {
namespace {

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

struct PanelPress {
  PressArea area;
  void (*press)(PlayerWindow&);
};

// A button described by its row, pressed at its place in the order.
template <const PanelButton& button>
void Press(PlayerWindow& player) {
  PressButton(player, button);
}

// In the order they are tested.
constexpr PanelPress kPanelButtons[] = {
    {kVolumeUpArea, PressVolumeUp},
    {kVolumeDownArea, PressVolumeDown},
    {kBalanceLeftArea, PressBalanceLeft},
    {kBalanceCentreArea, PressBalanceCentre},
    {kBalanceRightArea, PressBalanceRight},
    {kPowerButton.area, Press<kPowerButton>},
    {kCdInArea, PressCdIn},
    {kAuxInArea, PressAuxIn},
    {kIconButton.area, Press<kIconButton>},
    {kEjectButton.area, Press<kEjectButton>},
    {kMuteButton.area, Press<kMuteButton>},
    {kAboutButton.area, Press<kAboutButton>},
    {kTimeButton.area, Press<kTimeButton>},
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
  for (const PanelPress& button : kPanelButtons)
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
