// SPDX-License-Identifier: GPL-3.0-or-later
// What the LCD draws over its face: the seven-segment figures, the play and pause marks,
// the time and mode labels, and the two columns of the volume meter.

#include <string>

#include "ArtSet.h"
#include "Colours.h"
#include "Font.h"
#include "Lcd.h"

namespace art {
namespace {

// Renders each state of the LCD's changing parts as a separate bitmap and registers it under its
// id. The pictures are opaque, with the LCD face colour behind the marks, so one state fully
// covers another of the same size at the same spot. PlayTriangle, PauseBars and TimeLabel also
// serve EmptyFace, which keeps the unlit marks on the face and the separate bitmaps alike.
constexpr int kMarkWidth = 8, kMarkHeight = 5;
constexpr int kModeLabelHeight = 7;

Image Figure(uint8_t segments) {
  Image im(kDigitWidth, kDigitHeight, colour::kLcdFace);
  DrawFigure(im, 0, 0, segments);
  return im;
}

// A mode label is lit as a dark tag with the word cut out of it, and blank otherwise.
Image ModeLabel(const char* text, int width, bool lit) {
  using namespace colour;
  Image im(width, kModeLabelHeight, kLcdFace);
  if (!lit) return im;
  // Two pixels of ink stand on each side of the word, matching the tag.x + 2 where the text
  // starts. The width passed in must hold text and padding, or the tag is clipped at the ends.
  int tagWidth = TextWidth(FontSize::Small, text) + 4;
  Box tag{(width - tagWidth) / 2, 0, tagWidth, kModeLabelHeight};
  im.FillRounded(tag, 1, kLcdInk);
  // Starting at row 1 centres the five-pixel font in the seven-row tag.
  DrawText(im, FontSize::Small, tag.x + 2, 1, text, kLcdFace);
  return im;
}

void AddModeLabels(ArtSet& art, uint16_t litId, uint16_t blankId, const char* text, int width) {
  art.AddBitmap(litId, ModeLabel(text, width, true));
  art.AddBitmap(blankId, ModeLabel(text, width, false));
}

}  // namespace

Image PlayTriangle(Rgb c) {
  Image im(kMarkWidth, kMarkHeight, colour::kLcdFace);
  // Last column of each row, inclusive: starting at column 1, the rows are 2, 4, 6, 4 and 2 pixels
  // wide.
  constexpr int kRowEnds[kMarkHeight] = {2, 4, 6, 4, 2};
  for (int row = 0; row < kMarkHeight; ++row) im.HLine(1, kRowEnds[row], row, c);
  return im;
}

Image PauseBars(Rgb c) {
  Image im(kMarkWidth, kMarkHeight, colour::kLcdFace);
  // The bars fill columns 1 to 2 and 5 to 6, leaving the outer columns blank as the triangle does.
  im.Fill({1, 0, 2, kMarkHeight}, c);
  im.Fill({5, 0, 2, kMarkHeight}, c);
  return im;
}

Image TimeLabel(TimeLabelWords words, bool lit) {
  Image im(words.width, FontHeight(FontSize::Small), colour::kLcdFace);
  // The box only sets the horizontal centring, so its height can be 0.
  DrawTextCentred(im, FontSize::Small, {0, 0, words.width, 0}, 0, words.text,
                  lit ? colour::kLcdInk : colour::kLcdGhost);
  return im;
}

void DrawLcdParts(ArtSet& art) {
  using namespace colour;
  // The digit ids must stay consecutive, because each is computed from the first.
  for (int digit = 0; digit < 10; ++digit)
    art.AddBitmap(static_cast<uint16_t>(bitmap::kFirstDigit + digit), Figure(DigitSegments(digit)));
  art.AddBitmap(bitmap::kDash, Figure(kDashSegments));

  art.AddBitmap(bitmap::kPlayDim, PlayTriangle(kLcdGreenDim));
  art.AddBitmap(bitmap::kPlayBright, PlayTriangle(kLcdGreenBright));
  art.AddBitmap(bitmap::kPauseUnlit, PauseBars(kLcdGhost));
  art.AddBitmap(bitmap::kPauseLit, PauseBars(kLcdRed));

  art.AddBitmap(bitmap::kTotalTimeLit, TimeLabel(kTotalTimeWords, true));
  art.AddBitmap(bitmap::kTotalTimeUnlit, TimeLabel(kTotalTimeWords, false));
  art.AddBitmap(bitmap::kSingleTimeLit, TimeLabel(kSingleTimeWords, true));
  art.AddBitmap(bitmap::kSingleTimeUnlit, TimeLabel(kSingleTimeWords, false));

  AddModeLabels(art, bitmap::kRepeatLabelLit, bitmap::kRepeatLabelBlank, "REPEAT DISC", 54);
  AddModeLabels(art, bitmap::kShuffleLabelLit, bitmap::kShuffleLabelBlank, "SHUFFLE", 40);
  AddModeLabels(art, bitmap::kAllDiscLabelLit, bitmap::kAllDiscLabelBlank, "ALLDISC", 30);
  AddModeLabels(art, bitmap::kProgramLabelLit, bitmap::kProgramLabelBlank, "PROGRAM", 43);

  // The count starts at 1 and the id subtracts it again: three bars get the one-bar id plus 2. The
  // columns without bars have ids of their own and are added after the loop.
  for (int bars = 1; bars <= bitmap::kMeterBars; ++bars) {
    art.AddBitmap(static_cast<uint16_t>(bitmap::kRightColumnOneBar + bars - 1), MeterColumn(bars, false));
    art.AddBitmap(static_cast<uint16_t>(bitmap::kLeftColumnOneBar + bars - 1), MeterColumn(bars, true));
  }
  art.AddBitmap(bitmap::kRightColumnBlank, MeterColumn(0, false));
  art.AddBitmap(bitmap::kLeftColumnBlank, MeterColumn(0, true));
}

}  // namespace art
