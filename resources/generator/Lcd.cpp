// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lcd.h"

#include "Colours.h"
#include "Font.h"
#include "Surface.h"

namespace art {
namespace {

// Draws seven-segment figures and meter columns, and builds the empty number face from them. A
// figure starts as a mask of Segment bits, and DrawFigure paints each segment in ink or ghost
// according to its bit. EmptyFace turns panel positions into LCD ones with OnLcd, then lays down
// the meters, legends, ghost figures and annunciators, so its unlit parts come from the same
// routines that draw the lit ones.
constexpr uint8_t kDigits[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Segments are three pixels thick with bevelled ends, so that neighbours meet at a thin
// diagonal gap.
void HSegment(Image& im, int x, int y, int centreRow, Rgb c) {
  // The centre row is eight pixels long and the rows beside it six, which makes the bevel.
  im.HLine(x + 3, x + 10, y + centreRow, c);
  im.HLine(x + 4, x + 9, y + centreRow - 1, c);
  im.HLine(x + 4, x + 9, y + centreRow + 1, c);
}

void VSegment(Image& im, int x, int y, int centreCol, int top, int bottom, Rgb c) {
  im.VLine(x + centreCol, y + top, y + bottom, c);
  im.VLine(x + centreCol - 1, y + top + 1, y + bottom - 1, c);
  im.VLine(x + centreCol + 1, y + top + 1, y + bottom - 1, c);
}

constexpr int kMeterWidth = 10;
constexpr int kMeterHeight = 33;

}  // namespace

// The remainder keeps the last digit, so 12 gives the mask for 2. The argument must not be
// negative, as the remainder could then be a negative index.
uint8_t DigitSegments(int digit) { return kDigits[digit % 10]; }

// Segments share no pixels, so their order is free. The gaps between them are left untouched, so
// the caller supplies the background.
void DrawFigure(Image& image, int x, int y, uint8_t segments) {
  auto ink = [&](Segment s) { return (segments & s) ? colour::kLcdInk : colour::kLcdGhost; };
  constexpr int kLeft = 1, kRight = 12;
  HSegment(image, x, y, 1, ink(kSegA));
  HSegment(image, x, y, 9, ink(kSegG));
  HSegment(image, x, y, 18, ink(kSegD));
  VSegment(image, x, y, kLeft, 2, 8, ink(kSegF));
  VSegment(image, x, y, kRight, 2, 8, ink(kSegB));
  VSegment(image, x, y, kLeft, 10, 17, ink(kSegE));
  VSegment(image, x, y, kRight, 10, 17, ink(kSegC));
}

tarvik::Point OnLcd(tarvik::Point p) { return {p.x - Layout().lcd.x, p.y - Layout().lcd.y}; }

Image MeterColumn(int bars, bool left) {
  Image im(kMeterWidth, kMeterHeight, colour::kLcdFace);
  for (int k = 0; k < tarvik::bitmap::kMeterBars; ++k) {
    // Bars are three rows high on a pitch of four: the lowest covers rows 29 to 31, the next 25 to
    // 27.
    int top = kMeterHeight - 4 - 4 * k;
    // Integer division widens in steps: k = 0 gives 4, k = 1 gives 5 and k = 5 gives 7.
    int width = 4 + (4 * k + 3) / 7;  // the bars widen as the level rises
    // Left bars all end at column 8 and right bars all start at column 1, so the two columns
    // mirror each other.
    int x = left ? kMeterWidth - 1 - width : 1;
    im.Fill({x, top, width, 3}, k < bars ? colour::kLcdInk : colour::kLcdGhost);
  }
  return im;
}

// Midway between the minutes' units digit and the seconds' tens.
int ColonX(tarvik::Point minutes, tarvik::Point seconds) {
  // The - 1 centres a colon two pixels wide. If the units digit ends just before column 40 and the
  // seconds start at 50, the result is 44, leaving four columns free on either side.
  return (minutes.x + kDigitPitch + kDigitWidth + seconds.x) / 2 - 1;
}

Image EmptyFace() {
  using namespace colour;
  const PanelLayout& L = Layout();
  Image face(kLcdWidth, kLcdHeight, kLcdFace);
  // The glass lies below the bezel: its top and left edges are in shadow.
  face.HLine(0, kLcdWidth - 1, 0, kLcdShadow);
  face.VLine(0, 0, kLcdHeight - 1, kLcdShadow);

  tarvik::Point meter = OnLcd(L.volumeMeter);
  face.Paste(MeterColumn(0, true), meter.x, meter.y);
  face.Paste(MeterColumn(0, false), meter.x + kMeterRightColumnOffset, meter.y);
  Box meterBox{meter.x, 0, kMeterRightColumnOffset + kMeterWidth, kLcdHeight};
  DrawTextCentred(face, FontSize::Small, meterBox, meter.y - 6, "MAX", kLcdInkSoft);
  DrawTextCentred(face, FontSize::Small, meterBox, meter.y + kMeterHeight + 1, "MIN", kLcdInkSoft);

  auto legend = [&](tarvik::Point field, int figures, const char* text) {
    tarvik::Point at = OnLcd(field);
    // Two figures span one pitch plus one digit width, so the legend is centred over the whole
    // field.
    int width = kDigitWidth + (figures - 1) * kDigitPitch;
    DrawTextCentred(face, FontSize::Small, {at.x, 0, width, 0}, at.y - 7, text, kLcdInkSoft);
    // An empty mask draws every segment as a ghost.
    for (int i = 0; i < figures; ++i) DrawFigure(face, at.x + i * kDigitPitch, at.y, 0);
  };
  legend(L.discDigit, 1, "DISC");
  legend(L.trackDigits, 2, "TRACK");
  legend(L.minuteDigits, 2, "MIN.");
  legend(L.secondDigits, 2, "SEC.");

  face.Paste(PlayTriangle(kLcdGhost), OnLcd(L.playIndicator).x, OnLcd(L.playIndicator).y);
  face.Paste(PauseBars(kLcdGhost), OnLcd(L.pauseIndicator).x, OnLcd(L.pauseIndicator).y);
  face.Paste(TimeLabel(kTotalTimeWords, false), OnLcd(L.totalTimeLabel).x, OnLcd(L.totalTimeLabel).y);
  face.Paste(TimeLabel(kSingleTimeWords, false), OnLcd(L.singleTimeLabel).x, OnLcd(L.singleTimeLabel).y);

  // The colon between the minutes and the seconds.
  tarvik::Point minutes = OnLcd(L.minuteDigits);
  tarvik::Point seconds = OnLcd(L.secondDigits);
  int colonX = ColonX(minutes, seconds);
  // The colon is inked into the face itself. Its dots leave five rows of the figure's height free
  // above and below.
  face.Fill({colonX, minutes.y + 5, 2, 2}, kLcdInk);
  face.Fill({colonX, minutes.y + 13, 2, 2}, kLcdInk);
  return face;
}

}  // namespace art
