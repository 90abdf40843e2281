// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The LCD's own drawing: seven-segment figures with the faint ghosts of their unlit
// segments, and the empty number face that the body, the wipe frames and the notices share.

#include <cstdint>

#include "Image.h"
#include "app/PanelLayout.h"
#include "resources/ResourceIds.h"

namespace art {

inline constexpr int kLcdWidth = 206;
inline constexpr int kLcdHeight = 53;
inline constexpr int kDigitWidth = 14;
inline constexpr int kDigitHeight = 20;
inline constexpr int kDigitPitch =
    tarvik::kUnitsDigitOffset;  // the units digit of a field stands this far right
using tarvik::kMeterRightColumnOffset;

// Segments a (top), b, c (right, down), d (bottom), e, f (left, up), g (middle).
enum Segment : uint8_t { kSegA = 1, kSegB = 2, kSegC = 4, kSegD = 8, kSegE = 16, kSegF = 32, kSegG = 64 };
uint8_t DigitSegments(int digit);
inline constexpr uint8_t kDashSegments = kSegG;
// "No Cd" spelt in segments.
inline constexpr uint8_t kSegmentsN = kSegA | kSegB | kSegC | kSegE | kSegF;
inline constexpr uint8_t kSegmentsO = kSegC | kSegD | kSegE | kSegG;
inline constexpr uint8_t kSegmentsC = kSegA | kSegD | kSegE | kSegF;
inline constexpr uint8_t kSegmentsD = kSegB | kSegC | kSegD | kSegE | kSegG;

// A 14 x 20 figure at (x, y): lit segments in ink, the rest as ghosts.
void DrawFigure(Image& image, int x, int y, uint8_t segments);

// A point of the panel layout relative to the LCD's top-left corner.
tarvik::Point OnLcd(tarvik::Point panelPoint);

// The meter columns: bars lit from the bottom (0 to bitmap::kMeterBars); the left one grows
// to the left.
Image MeterColumn(int bars, bool left);

// The time labels: their words and the width of their bitmaps.
struct TimeLabelWords {
  const char* text;
  int width;
};
inline constexpr TimeLabelWords kTotalTimeWords{"TOTAL TIME", 49};
inline constexpr TimeLabelWords kSingleTimeWords{"SINGLE TIME", 55};

// The small annunciators: the play triangle and pause bars (8 x 5) in a colour, and a time
// label lit in ink or unlit as a ghost.
Image PlayTriangle(Rgb c);
Image PauseBars(Rgb c);
Image TimeLabel(TimeLabelWords words, bool lit);

// The column of the colon that stands between the minutes and the seconds (both points on
// the LCD).
int ColonX(tarvik::Point minutes, tarvik::Point seconds);

// The number face with its printed legends and nothing lit (bitmap::kEmptyFace).
Image EmptyFace();

}  // namespace art
