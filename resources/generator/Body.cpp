// SPDX-License-Identifier: GPL-3.0-or-later
// The panel body (bitmap::kPanelBody): brushed aluminium with its printed captions, the engraved
// frames of the button groups, and the LCD window with its empty face.

#include "ArtSet.h"
#include "Colours.h"
#include "FaceSizes.h"
#include "Font.h"
#include "Lcd.h"
#include "Surface.h"

namespace art {
namespace {

using tarvik::Point;
using namespace colour;

constexpr int kBezel = 3;       // the black surround of the LCD glass
constexpr int kCaptionGap = 3;  // between a caption and the element it names

// A caption centred over an element of the given width.
void CaptionAbove(Image& body, Point at, int width, const char* text) {
  DrawTextCentred(body, FontSize::Small, {at.x, 0, width, 0},
                  at.y - kCaptionGap - FontHeight(FontSize::Small), text, kPrint);
}

// A caption to the left of an element, centred on its height.
void CaptionLeft(Image& body, Point at, int height, const char* text) {
  int w = TextWidth(FontSize::Small, text);
  DrawText(body, FontSize::Small, at.x - kCaptionGap - 1 - w,
           at.y + (height - FontHeight(FontSize::Small)) / 2, text, kPrint);
}

void PanelEdges(Image& body) {
  int w = body.Width(), h = body.Height();
  body.HLine(0, w - 1, 0, kEngraveLight);
  body.VLine(0, 0, h - 1, kEngraveLight);
  body.HLine(0, w - 1, h - 1, kEngraveDark);
  body.VLine(w - 1, 0, h - 1, kEngraveDark);
}

void LcdWindow(Image& body) {
  const PanelLayout& L = Layout();
  Box glass{L.lcd.x, L.lcd.y, kLcdWidth, kLcdHeight};
  Box bezel = glass.Inset(-kBezel);
  // The window is cut into the panel: its lower right edge catches the light.
  body.FillRounded(bezel.Shifted(1, 1), 3, kEngraveLight);
  body.FillRounded(bezel.Shifted(-1, -1), 3, kEngraveDark);
  body.FillRounded(bezel, 3, kLcdBezel);
  body.Paste(EmptyFace(), glass.x, glass.y);
}

void LeftColumn(Image& body) {
  const PanelLayout& L = Layout();
  CaptionAbove(body, L.powerButton, kPowerFace.w, "POWER");
  CaptionAbove(body, L.repeatButton, kSmallFace.w, "REPEAT");
  CaptionAbove(body, L.programButton, kSmallFace.w, "PROGRAM");
  CaptionAbove(body, L.shuffleButton, kSmallFace.w, "SHUFFLE");
  CaptionAbove(body, L.allDiscButton, kSmallFace.w, "ALLDISC");
  int top = L.repeatButton.y - kCaptionGap - FontHeight(FontSize::Small) - 4;
  EngraveFrame(body,
               {L.repeatButton.x - 5, top, kSmallFace.w + 10, L.allDiscButton.y + kSmallFace.h + 4 - top});
}

void CentreGroups(Image& body) {
  const PanelLayout& L = Layout();
  CaptionLeft(body, L.muteButton, kSmallFace.h, "MUTE");
  CaptionLeft(body, L.cdInLamp, kLampFace.h, "CD IN");
  CaptionLeft(body, L.auxInLamp, kLampFace.h, "AUX IN");

  constexpr int kMargin = 3;
  int left = L.rewButton.x - kMargin;
  int right = L.nextButton.x + kTransportFace.w + kMargin - 1;
  EngraveFrame(body, {left, L.rewButton.y - kMargin, right - left, kTransportFace.h + 2 * kMargin - 1});

  Point firstTrack = L.trackButtons[0];
  int trackTop = firstTrack.y - 7;
  constexpr const char* kTrack = "TRACK";
  EngraveFrameWithTitle(body, {left, trackTop, right - left, kTrackFace.h + 7 + kMargin},
                        TextWidth(FontSize::Small, kTrack) + 6);
  DrawTextCentred(body, FontSize::Small, {left, 0, right - left, 0}, trackTop - 2, kTrack, kPrint);
}

void RightColumn(Image& body) {
  const PanelLayout& L = Layout();
  CaptionAbove(body, L.timeButton, kSmallFace.w, "TIME");
  CaptionAbove(body, L.volumeRocker, kRockerFace.w, "VOL.");
  CaptionAbove(body, L.discRocker, kRockerFace.w, "DISC");
  CaptionAbove(body, L.balanceButton, kBalanceFace.w, "BALANCE");
  // The "?" mark: a small printed disc that opens the About box.
  Box mark{L.aboutMark.x, L.aboutMark.y, 11, 11};
  body.FillEllipse(mark.Shifted(1, 1), kEngraveLight);
  body.FillEllipse(mark, kPrint);
  DrawText(body, FontSize::Small, mark.x + 4, mark.y + 3, "?", kEngraveLight);
}

}  // namespace

void DrawBody(ArtSet& art) {
  Image body = PanelPatch({0, 0}, tarvik::kPanelWidth, tarvik::kPanelHeight);
  PanelEdges(body);
  LcdWindow(body);
  LeftColumn(body);
  CentreGroups(body);
  RightColumn(body);
  art.AddBitmap(bitmap::kPanelBody, body);
}

}  // namespace art
