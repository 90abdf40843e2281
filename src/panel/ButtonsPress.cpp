// SPDX-License-Identifier: GPL-3.0-or-later
// What a left-button press does to the buttons under the pointer. Every part whose area holds
// the point reacts, so a press where two areas overlap goes down on both.

#include "panel/Buttons.h"
#include "panel/PanelTable.h"

namespace tarvik::panel {
namespace {

void PressParts(PlayerWindow& player, const PanelElement& element, Point p) {
  for (const PressPart& part : element.parts) {
    if (!part.held || !Absolute(player.layout, element, part.area).Contains(p)) continue;
    if (element.mayPress && !element.mayPress(player)) {
      if (element.beepWhenRefused) player.Beep();
      continue;
    }
    if (part.downFace) player.DrawBitmapAt(element.place(player.layout), *part.downFace);
    part.held(player.buttons) = true;
    if (part.press) part.press(player);
  }
}

void PressElements(PlayerWindow& player, Point p, bool needingDisc) {
  for (ElementId id : kPressOrder)
    if (Element(id).needsDisc == needingDisc) PressParts(player, Element(id), p);
}

}  // namespace

void PressPanelButtons(PlayerWindow& player, Point p) { PressElements(player, p, false); }

bool DiscGroupReady(PlayerWindow& player) {
  PlayerState& state = State();
  Changer& changer = player.changer();
  if (!changer.IsOpen(changer.CurrentDisc())) return false;
  changer.ReadMode();
  return changer.Transport() != TransportState::NotReady || state.modes.Program() != ProgramMode::Off;
}

void PressDiscGroup(PlayerWindow& player, Point p) { PressElements(player, p, true); }

}  // namespace tarvik::panel
