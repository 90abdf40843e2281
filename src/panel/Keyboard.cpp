// SPDX-License-Identifier: GPL-3.0-or-later
// The panel from the keyboard. A key presses its button as the mouse would, at the button's
// middle, and letting the key go releases it: the press checks, draws and holds, and the
// release acts, exactly as for a click. A held key is a held button: its repeated key-downs
// keep the button down (the tick repeats VOLUME and searches on REW and FF meanwhile), and
// one key holds one button at a time, as one mouse does. I opens the disc information
// dialog as a double-click on the display does, when it is let go; Ctrl+O opens an image.

#include <cwctype>
#include <optional>

#include "app/PlayerWindow.h"
#include "panel/LcdAreas.h"
#include "panel/PanelTable.h"

namespace tarvik {
namespace {

using namespace platform::ui;
using panel::ElementId;

// The part of an element a key presses: an element's first, a rocker's lower half, or one of
// BALANCE's three parts.
constexpr int kFirstPart = 0;
constexpr int kLowerHalf = 1;
constexpr int kBalanceLeftPart = 0;
constexpr int kBalanceCentrePart = 1;
constexpr int kBalanceRightPart = 2;

struct NamedKeyButton {
  unsigned key;
  bool shifted;  // Shift held; the other keys ignore Shift
  ElementId element;
  int part = kFirstPart;
};

constexpr NamedKeyButton kNamedKeyButtons[] = {
    {KEY_LEFT, true, ElementId::Rew},
    {KEY_RIGHT, true, ElementId::Ff},
    {KEY_LEFT, false, ElementId::TrackDown},
    {KEY_RIGHT, false, ElementId::TrackUp},
    {KEY_UP, false, ElementId::Volume},
    {KEY_DOWN, false, ElementId::Volume, kLowerHalf},
    {KEY_PAGE_UP, false, ElementId::DiscChange},
    {KEY_PAGE_DOWN, false, ElementId::DiscChange, kLowerHalf},
    {KEY_F1, false, ElementId::About},
};

// Keys that type a character are known by it, so that they work on every keyboard layout
// (the digits of a French keyboard need Shift); letters in either case.
struct CharacterButton {
  unsigned character;
  ElementId element;
  int part = kFirstPart;
};

// BALANCE's keys stand in the order of its parts: [ left, B centre, ] right.
constexpr CharacterButton kCharacterButtons[] = {
    {' ', ElementId::Play},
    {'s', ElementId::Stop},
    {'.', ElementId::Stop},
    {'m', ElementId::Mute},
    {'r', ElementId::Repeat},
    {'p', ElementId::Program},
    {'h', ElementId::Shuffle},
    {'a', ElementId::AllDisc},
    {'t', ElementId::TimeFmt},
    {'e', ElementId::Eject},
    {'[', ElementId::Balance, kBalanceLeftPart},
    {'b', ElementId::Balance, kBalanceCentrePart},
    {']', ElementId::Balance, kBalanceRightPart},
    {'c', ElementId::CdIn},
    {'x', ElementId::AuxIn},
    {'n', ElementId::Icon},
};

constexpr unsigned kDiscInformationCharacter = 'i';
constexpr unsigned kOpenImageKey = 'o';  // with Ctrl

Point Middle(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

unsigned Lower(unsigned character) {
  return static_cast<unsigned>(std::towlower(static_cast<wint_t>(character)));
}

// Where the key presses the panel: the button's rectangle.
std::optional<Rect> ButtonOfKey(const PanelLayout& layout, const KeyMessage& key) {
  bool shift = (key.modifiers & MOD_SHIFT) != 0;
  for (const NamedKeyButton& button : kNamedKeyButtons)
    if (button.key == key.key && (button.shifted == shift || !button.shifted))
      return panel::PartArea(layout, panel::Element(button.element), button.part);
  unsigned character = Lower(key.character);
  if (character >= '0' && character <= '9') {
    // The buttons read 1 to 9 and then 0.
    int index = (static_cast<int>(character - '0') + kTrackButtonCount - 1) % kTrackButtonCount;
    return panel::PartArea(layout, panel::TrackButton(index));
  }
  for (const CharacterButton& button : kCharacterButtons)
    if (button.character == character)
      return panel::PartArea(layout, panel::Element(button.element), button.part);
  return std::nullopt;
}

}  // namespace

void PlayerWindow::OnKeyDown(const KeyMessage& key) {
  if (key.modifiers & MOD_ALT) return;  // the Alt shortcuts come as system commands
  if (key.modifiers & MOD_CONTROL) {
    if (key.key == kOpenImageKey) {
      LetGoOfKey();
      OpenImageFile();
    }
    return;
  }
  if (key.key == buttons.heldKey) return;  // the key repeats while held: its button stays down
  std::optional<Rect> button = ButtonOfKey(layout, key);
  bool information = Lower(key.character) == kDiscInformationCharacter;
  if (!button && !information) return;
  LetGoOfKey();
  buttons.heldKey = key.key;
  if (button) OnLeftButtonDown(0, Middle(*button));
}

void PlayerWindow::OnKeyUp(const KeyMessage& key) {
  if (buttons.heldKey == 0 || key.key != buttons.heldKey) return;
  LetGoOfKey();
}

void PlayerWindow::LetGoOfKey() {
  unsigned key = buttons.heldKey;
  if (key == 0) return;
  buttons.heldKey = 0;
  if (key == kDiscInformationCharacter) {
    OnLeftButtonDoubleClick(0, Middle(panel::kLcdFace));
  } else {
    OnLeftButtonUp(0, {});
  }
}

}  // namespace tarvik
