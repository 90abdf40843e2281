// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the panel's buttons take a press: rectangles measured from an element's layout
// position. A point is inside when left <= x < right and top <= y < bottom.

#include "app/PanelLayout.h"

namespace tarvik::panel {

using platform::ui::Rect;

struct PressArea {
  Point PanelLayout::*position;
  Rect offset;  // relative to the position
};

Rect Absolute(const PanelLayout& layout, const PressArea& area);
bool Contains(const PanelLayout& layout, const PressArea& area, Point p);

inline constexpr PressArea kLcdArea{&PanelLayout::lcd, {0, 0, 200, 50}};
inline constexpr PressArea kVolumeUpArea{&PanelLayout::volumeRocker, {0, 0, 15, 20}};
inline constexpr PressArea kVolumeDownArea{&PanelLayout::volumeRocker, {0, 20, 15, 40}};
inline constexpr PressArea kBalanceLeftArea{&PanelLayout::balanceButton, {0, 0, 15, 15}};
inline constexpr PressArea kBalanceCentreArea{&PanelLayout::balanceButton, {15, 0, 25, 15}};
inline constexpr PressArea kBalanceRightArea{&PanelLayout::balanceButton, {25, 0, 40, 15}};
inline constexpr PressArea kPowerArea{&PanelLayout::powerButton, {0, 0, 43, 18}};
inline constexpr PressArea kCdInArea{&PanelLayout::cdInLamp, {0, 0, 17, 17}};
inline constexpr PressArea kAuxInArea{&PanelLayout::auxInLamp, {0, 0, 17, 17}};
inline constexpr PressArea kIconArea{&PanelLayout::iconButton, {0, 0, 24, 19}};
inline constexpr PressArea kEjectArea{&PanelLayout::ejectButton, {0, 0, 31, 19}};
inline constexpr PressArea kMuteArea{&PanelLayout::muteButton, {0, 0, 31, 19}};
inline constexpr PressArea kAboutArea{&PanelLayout::aboutMark, {0, 0, 10, 13}};
inline constexpr PressArea kTimeArea{&PanelLayout::timeButton, {0, 0, 31, 19}};
inline constexpr PressArea kDiscUpArea{&PanelLayout::discRocker, {0, 0, 15, 15}};
inline constexpr PressArea kDiscDownArea{&PanelLayout::discRocker, {0, 15, 15, 30}};
inline constexpr PressArea kRewArea{&PanelLayout::rewButton, {0, 0, 32, 22}};
inline constexpr PressArea kFfArea{&PanelLayout::ffButton, {0, 0, 32, 22}};
inline constexpr PressArea kNextArea{&PanelLayout::nextButton, {0, 0, 32, 22}};
inline constexpr PressArea kPrevArea{&PanelLayout::prevButton, {0, 0, 32, 22}};
inline constexpr PressArea kPlayArea{&PanelLayout::playButton, {0, 0, 39, 24}};
inline constexpr PressArea kStopArea{&PanelLayout::stopButton, {0, 0, 22, 23}};
inline constexpr PressArea kRepeatArea{&PanelLayout::repeatButton, {0, 0, 31, 19}};
inline constexpr PressArea kProgramArea{&PanelLayout::programButton, {0, 0, 31, 19}};
inline constexpr PressArea kShuffleArea{&PanelLayout::shuffleButton, {0, 0, 31, 19}};
inline constexpr PressArea kAllDiscArea{&PanelLayout::allDiscButton, {0, 0, 31, 19}};

// A held search button lets go once the pointer leaves this area, a little larger than the
// button, so that a shaky hand does not end the search.
inline constexpr PressArea kRewLeaveArea{&PanelLayout::rewButton, {0, 0, 38, 30}};
inline constexpr PressArea kFfLeaveArea{&PanelLayout::ffButton, {0, 0, 38, 30}};

// Track button i (0..9).
inline constexpr Rect kTrackButtonOffset{0, 0, 15, 15};
Rect TrackButtonArea(const PanelLayout& layout, int i);

// The LCD face as a double-click finds it (fixed, one pixel higher than the drag area).
inline constexpr Rect kLcdFace{55, 5, 255, 55};

}  // namespace tarvik::panel
