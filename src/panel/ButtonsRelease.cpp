// SPDX-License-Identifier: GPL-3.0-or-later
// What the left-button release does: every held element, in a fixed order, is drawn up again,
// its flags cleared and the action of its held part performed. The flags are cleared before
// the action, because an action may send a release of its own (the imitated PLAY press) or
// run a dialog whose message loop delivers further events.

#include "panel/Buttons.h"
#include "panel/PanelTable.h"

namespace tarvik::panel {
namespace {

const PressPart* HeldPart(ButtonFields& buttons, const PanelElement& element) {
  for (const PressPart& part : element.parts)
    if (part.held && part.held(buttons)) return &part;
  return nullptr;
}

void LetGo(PlayerWindow& player, const PanelElement& element) {
  if (element.upFace) player.DrawBitmapAt(element.place(player.layout), *element.upFace);
  for (const PressPart& part : element.parts)
    if (part.held) part.held(player.buttons) = false;
}

}  // namespace

void LetGoOfSearchesLeft(PlayerWindow& player, Point p) {
  for (const PanelElement& element : kPanelElements) {
    if (!element.letGoOutside || !HeldPart(player.buttons, element)) continue;
    if (!Absolute(player.layout, element, *element.letGoOutside).Contains(p)) LetGo(player, element);
  }
}

bool ReleaseHeldButtons(PlayerWindow& player) {
  for (ElementId id : kReleaseOrder) {
    const PanelElement& element = Element(id);
    const PressPart* held = HeldPart(player.buttons, element);
    if (!held) continue;
    LetGo(player, element);
    if (held->release) held->release(player);
    if (element.endsThePlayer) {
      // The player ends: every other held button goes up without acting, and the key that
      // held one down lets go of nothing when it comes up (EJECT must not open the door).
      for (const PanelElement& other : kPanelElements)
        if (HeldPart(player.buttons, other)) LetGo(player, other);
      player.buttons.heldKey = 0;
      return false;
    }
  }
  return true;
}

}  // namespace tarvik::panel
