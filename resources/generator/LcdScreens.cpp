// SPDX-License-Identifier: GPL-3.0-or-later
// The LCD's full-screen pictures: the start-up screen, the wipe from it to the number face,
// the notice that no music CD is in the changer, the empty face and the No Cd face.

#include "ArtSet.h"
#include "Colours.h"
#include "Font.h"
#include "Lcd.h"
#include "Surface.h"
#include "app/ProgramTitle.h"

namespace art {
namespace {

constexpr int kTitleStrip = 12;  // rows of the start-up screen's title strip

Image GreyScreen() {
  using namespace colour;
  Image im(kLcdWidth, kLcdHeight, kNoticeGrey);
  im.HLine(0, kLcdWidth - 1, 0, kNoticeShadow);
  im.VLine(0, 0, kLcdHeight - 1, kNoticeShadow);
  return im;
}

Image StartupScreen() {
  using namespace colour;
  Image im = GreyScreen();
  im.Fill({0, 0, kLcdWidth, kTitleStrip}, kNoticeStrip);
  const char* kName = tarvik::kProgramTitle;
  constexpr const char* kKind = "COMPACT DISC CHANGER";
  int nameWidth = TextWidth(FontSize::Large, kName);
  int total = nameWidth + 6 + TextWidth(FontSize::Small, kKind);
  int x = (kLcdWidth - total) / 2;
  DrawText(im, FontSize::Large, x, 2, kName, kNoticeStripText);
  DrawText(im, FontSize::Small, x + nameWidth + 6, 4, kKind, kNoticeStripText);
  Box line{0, 0, kLcdWidth, 0};
  DrawTextCentred(im, FontSize::Large, line, 21, "NOW LOADING THE DISCS", kNoticeText);
  DrawTextCentred(im, FontSize::Large, line, 33, "PLEASE WAIT A FEW SECONDS", kNoticeText);
  // Six slot marks: the changer being looked through.
  for (int slot = 0; slot < 6; ++slot) im.Fill({79 + slot * 8, 45, 4, 2}, kNoticeShadow);
  return im;
}

Image NoMusicCdNotice() {
  using namespace colour;
  Image im = GreyScreen();
  // A warning sign, then the two lines in red.
  constexpr int kSignX = 7, kSignY = 14, kSignW = 23;
  im.FillTriangle(kSignX, kSignY + 20, kSignX + kSignW - 1, kSignY + 20, kSignX + kSignW / 2, kSignY,
                  kNoticeRed);
  im.FillTriangle(kSignX + 4, kSignY + 18, kSignX + kSignW - 5, kSignY + 18, kSignX + kSignW / 2, kSignY + 6,
                  kNoticeGrey);
  im.Fill({kSignX + kSignW / 2, kSignY + 9, 1, 5}, kNoticeRed);
  im.Fill({kSignX + kSignW / 2, kSignY + 15, 1, 2}, kNoticeRed);
  Box text{kSignX + kSignW + 4, 0, kLcdWidth - (kSignX + kSignW + 4) - 4, 0};
  DrawTextCentred(im, FontSize::Large, text, 17, "NO MUSIC CD IN THE CHANGER", kNoticeRed);
  DrawTextCentred(im, FontSize::Large, text, 30, "PLEASE INSERT AN AUDIO CD", kNoticeRed);
  return im;
}

// The number face rising over the start-up screen: rows from faceTop down are face.
Image WipeFrame(const Image& startup, const Image& face, int faceTop) {
  Image im = startup;
  im.Paste(face.Crop({0, faceTop, kLcdWidth, kLcdHeight - faceTop}), 0, faceTop);
  im.HLine(0, kLcdWidth - 1, faceTop, colour::kLcdShadow);  // the face's leading edge
  return im;
}

Image NoCdFace() {
  const PanelLayout& L = Layout();
  Image im = EmptyFace();
  tarvik::Point track = OnLcd(L.trackDigits);
  DrawFigure(im, track.x, track.y, kDashSegments);
  DrawFigure(im, track.x + kDigitPitch, track.y, kDashSegments);
  tarvik::Point minutes = OnLcd(L.minuteDigits), seconds = OnLcd(L.secondDigits);
  DrawFigure(im, minutes.x, minutes.y, kSegmentsN);
  DrawFigure(im, minutes.x + kDigitPitch, minutes.y, kSegmentsO);
  DrawFigure(im, seconds.x, seconds.y, kSegmentsC);
  DrawFigure(im, seconds.x + kDigitPitch, seconds.y, kSegmentsD);
  // No colon between the words.
  im.Fill({ColonX(minutes, seconds), minutes.y, 2, kDigitHeight}, colour::kLcdFace);
  return im;
}

}  // namespace

void DrawLcdScreens(ArtSet& art) {
  Image startup = StartupScreen();
  Image face = EmptyFace();
  art.AddBitmap(bitmap::kStartupScreen, startup);
  // The wipe frames, from the last: a thin strip of face, a third, half, all but the title strip.
  art.AddBitmap(bitmap::kWipeFrames[3], WipeFrame(startup, face, kLcdHeight - 7));
  art.AddBitmap(bitmap::kWipeFrames[2], WipeFrame(startup, face, kLcdHeight - 18));
  art.AddBitmap(bitmap::kWipeFrames[1], WipeFrame(startup, face, kLcdHeight - 27));
  art.AddBitmap(bitmap::kWipeFrames[0], WipeFrame(startup, face, kTitleStrip));
  art.AddBitmap(bitmap::kNoDiscNotice, NoMusicCdNotice());
  art.AddBitmap(bitmap::kEmptyFace, face);
  art.AddBitmap(bitmap::kNoCdFace, NoCdFace());
}

}  // namespace art
