// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The client positions of every element of the front panel: the top-left corner at which an
// element's bitmap is drawn and from which its hit rectangles are measured.

#include <array>

#include "platform/ui/Window.h"

namespace tarvik {

using platform::ui::Point;

inline constexpr int kPanelWidth = 325;
inline constexpr int kPanelHeight = 146;
inline constexpr int kTrackButtonCount = 10;
inline constexpr int kTrackButtonPitch = 21;       // the track buttons stand this far apart
inline constexpr int kUnitsDigitOffset = 20;       // a number field's units digit stands right of its tens
inline constexpr int kMeterRightColumnOffset = 9;  // the volume meter's right column from its left one

struct PanelLayout {
  Point volumeRocker;
  Point balanceButton;
  Point rewButton;
  Point ffButton;
  Point prevButton;
  Point nextButton;
  Point playButton;
  Point stopButton;
  Point powerButton;
  Point cdInLamp;
  Point auxInLamp;
  Point iconButton;
  Point ejectButton;
  Point repeatButton;
  Point programButton;
  Point shuffleButton;
  Point allDiscButton;
  Point discRocker;
  std::array<Point, kTrackButtonCount> trackButtons;
  Point muteButton;
  Point timeButton;
  Point aboutMark;
  Point totalTimeLabel;
  Point singleTimeLabel;
  Point playIndicator;
  Point pauseIndicator;
  Point repeatLabel;
  Point shuffleLabel;
  Point allDiscLabel;
  Point programLabel;
  Point volumeMeter;
  Point discDigit;
  Point minuteDigits;
  Point trackDigits;
  Point secondDigits;
  Point lcd;
};

// The panel as it is built: these positions never change.
PanelLayout MakePanelLayout();

}  // namespace tarvik
