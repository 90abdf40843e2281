// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel/HoverTable.h"

#include "panel/PressRectangles.h"
#include "resources/ResourceIds.h"

namespace tarvik::panel {
namespace {

struct HoverElement {
  int code;
  uint16_t labelCursor;
  PressArea area;
};

// In the order they are tested. A button is hovered where it takes a press; the rocker
// halves and the three balance parts lie side by side, so each of those elements' parts make
// one rectangle, and the ABOUT mark's label covers its upper part only.
constexpr HoverElement kHoverElements[] = {
    {17, cursor::kVolume, {&PanelLayout::volumeRocker, {0, 0, 15, 30}}},
    {18, cursor::kBalance, {&PanelLayout::balanceButton, {0, 0, 40, 15}}},
    {5, cursor::kRew, kRewArea},
    {4, cursor::kFf, kFfArea},
    {6, cursor::kTrackUp, kNextArea},
    {7, cursor::kTrackDown, kPrevArea},
    {1, cursor::kPlay, kPlayArea},
    {2, cursor::kStop, kStopArea},
    {9, cursor::kRepeat, kRepeatArea},
    {11, cursor::kProgram, kProgramArea},
    {10, cursor::kShuffle, kShuffleArea},
    {13, cursor::kAllDisc, kAllDiscArea},
    {14, cursor::kPower, kPowerArea},
    {21, cursor::kCdIn, kCdInArea},
    {22, cursor::kAuxIn, kAuxInArea},
    {15, cursor::kIcon, kIconArea},
    {8, cursor::kEject, kEjectArea},
    {20, cursor::kDiscChange, {&PanelLayout::discRocker, {0, 0, 15, 30}}},
    {19, cursor::kMute, kMuteArea},
    {24, cursor::kAbout, {&PanelLayout::aboutMark, {0, 0, 10, 10}}},
    {23, cursor::kTimeFmt, kTimeArea},
};

// The ten track buttons, tested last, share one code and label.
constexpr int kTrackSelectCode = 16;

Rect TrackRow(const PanelLayout& layout) {
  Rect first = TrackButtonArea(layout, 0);
  Rect last = TrackButtonArea(layout, kTrackButtonCount - 1);
  return {first.left, first.top, last.right, last.bottom};
}

}  // namespace

int HoverCodeAt(const PanelLayout& layout, Point p) {
  int code = kNoElement;
  for (const HoverElement& element : kHoverElements)
    if (Contains(layout, element.area, p)) code = element.code;
  if (TrackRow(layout).Contains(p)) code = kTrackSelectCode;
  return code;
}

std::optional<uint16_t> LabelCursorOf(int code) {
  if (code == kTrackSelectCode) return cursor::kTrackSelect;
  for (const HoverElement& element : kHoverElements)
    if (element.code == code) return element.labelCursor;
  return std::nullopt;
}

}  // namespace tarvik::panel
