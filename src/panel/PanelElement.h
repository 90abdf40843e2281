// SPDX-License-Identifier: GPL-3.0-or-later
// One element of the front panel, described once: where it stands, the parts of it that take
// a press, what may refuse a press, its held flags, its faces, what its press and its release
// do, its hover code and label cursor. The rows themselves, and the orders the panel walks them
// in, are in panel/PanelTable.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "app/PlayerWindow.h"
#include "panel/ElementId.h"

namespace tarvik::panel {

using platform::ui::Rect;

using ButtonAction = void (*)(PlayerWindow&);
using ButtonCheck = bool (*)(const PlayerWindow&);
using PlaceOf = Point (*)(const PanelLayout&);
using HeldFlag = bool& (*)(ButtonFields&);

// The common forms of a row's place, held flag, check and action.
template <Point PanelLayout::*point>
Point At(const PanelLayout& layout) {
  return layout.*point;
}
template <bool ButtonFields::*flag>
bool& Flag(ButtonFields& buttons) {
  return buttons.*flag;
}
template <bool ButtonFields::*flag>
bool IsSet(const PlayerWindow& player) {
  return player.buttons.*flag;
}
template <void (PlayerWindow::*operation)()>
void Call(PlayerWindow& player) {
  (player.*operation)();
}

// The codes of the elements under the pointer, as the right button names them.
namespace hover {
inline constexpr int kNone = 0;
inline constexpr int kPlay = 1;
inline constexpr int kStop = 2;
inline constexpr int kUnnamed = 3;  // keeps whatever cursor there is, like no element at all
inline constexpr int kFf = 4;
inline constexpr int kRew = 5;
inline constexpr int kTrackUp = 6;
inline constexpr int kTrackDown = 7;
inline constexpr int kEject = 8;
inline constexpr int kRepeat = 9;
inline constexpr int kShuffle = 10;
inline constexpr int kProgram = 11;
inline constexpr int kAllDisc = 13;
inline constexpr int kPower = 14;
inline constexpr int kIcon = 15;
inline constexpr int kTrackSelect = 16;  // the ten track buttons share it
inline constexpr int kVolume = 17;
inline constexpr int kBalance = 18;
inline constexpr int kMute = 19;
inline constexpr int kDiscChange = 20;
inline constexpr int kCdIn = 21;
inline constexpr int kAuxIn = 22;
inline constexpr int kTimeFmt = 23;
inline constexpr int kAbout = 24;
}  // namespace hover

// A part of an element that takes a press of its own: a button is one part, a rocker has two
// halves and BALANCE three parts. A press inside the area draws the down face at the
// element's place, sets the held flag and runs the press action.
struct PressPart {
  Rect area;  // from the element's place; left <= x < right, top <= y < bottom
  HeldFlag held = nullptr;
  std::optional<uint16_t> downFace = std::nullopt;  // none where the press draws a state of its own
  ButtonAction press = nullptr;                     // after the part is down; none when it only goes down
  ButtonAction release = nullptr;                   // after the element is up and its held flags cleared
};

inline constexpr int kMostPressParts = 3;

struct PanelElement {
  ElementId id;
  PlaceOf place;
  std::array<PressPart, kMostPressParts> parts;  // those with no held flag are not there
  bool needsDisc = false;  // tried only when the current drive holds a disc, or a program spans the discs
  ButtonCheck mayPress = nullptr;  // none: always
  bool beepWhenRefused = false;
  std::optional<uint16_t> upFace =
      std::nullopt;  // drawn at the release; none where the release draws its own
  std::optional<uint16_t> restingFace = std::nullopt;  // none: the up face; neither: the lamps draw it
  bool endsThePlayer = false;                          // nothing is let go after this one's release
  int hoverCode = hover::kNone;
  uint16_t labelCursor = 0;
  std::optional<Rect> hoverArea = std::nullopt;  // none: the area of its one press part
  // A held search button lets go once the pointer leaves this area, a little larger than the
  // button, so that a shaky hand does not end the search; none: the release lets go.
  std::optional<Rect> letGoOutside = std::nullopt;

  constexpr std::optional<uint16_t> RestingFace() const { return restingFace ? restingFace : upFace; }
  constexpr Rect HoverArea() const { return hoverArea ? *hoverArea : parts[0].area; }
};

// Areas on the panel, measured from an element's place.
Rect Absolute(const PanelLayout& layout, const PanelElement& element, const Rect& area);

}  // namespace tarvik::panel
