// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons: transport, EJECT and ICON, POWER, the mode and MUTE buttons with their
// LEDs, TIME FMT. and the ten track buttons. Each comes raised and pressed, at its place.

#include <string>

#include "ArtSet.h"
#include "Colours.h"
#include "FaceSizes.h"
#include "Font.h"
#include "Surface.h"
#include "Symbols.h"

namespace art {
namespace {

using tarvik::Point;

// The corner radius of the large caps and of the small flat ones.
constexpr int kLargeRadius = 3;
constexpr int kSmallRadius = 2;
// Also the height of the bars beside the triangles, so both parts of a mark line up.
constexpr int kTriangle = 9;  // height of a transport triangle

// A cap that fills its picture but for the shadow column and row; the marking is drawn by
// `mark` with the offset of the pressed cap.
template <typename Mark>
Image CapButton(Point at, int w, int h, Cap state, int radius, Mark mark) {
  // The background is asked for at the button's own place on the panel, since the pixels the cap
  // leaves free show it.
  Image image = PanelPatch(at, w, h);
  int shift = DrawCap(image, {0, 0, w - 1, h - 1}, state, radius);
  // The marking has to come after the cap, which would otherwise paint over it.
  mark(image, shift, SymbolColour(state));
  return image;
}

// Draws both faces with one marking, so they differ only in the cap, its shift and its symbol
// colour. A button whose marking changes between the two faces has to call CapButton itself.
template <typename Mark>
void AddPair(ArtSet& art, uint16_t normalId, uint16_t pressedId, Point at, int w, int h, int radius,
             Mark mark) {
  art.AddBitmap(normalId, CapButton(at, w, h, Cap::Raised, radius, mark));
  art.AddBitmap(pressedId, CapButton(at, w, h, Cap::Pressed, radius, mark));
}

void Transport(ArtSet& art) {
  const PanelLayout& L = Layout();
  constexpr int kW = kTransportFace.w, kH = kTransportFace.h;
  // Centres the triangle on the cap, whose height is one less than the picture's because of the
  // shadow row. A picture 20 high would give (20 - 1 - 9) / 2 = 5; an odd pixel left over goes
  // below the mark.
  constexpr int kTop = (kH - 1 - kTriangle) / 2;
  AddPair(art, bitmap::kRewUp, bitmap::kRewDown, L.rewButton, kW, kH, kLargeRadius,
          [](Image& im, int s, Rgb c) {
            TriangleLeft(im, 11 + s, kTop + s, kTriangle, c);
            TriangleLeft(im, 16 + s, kTop + s, kTriangle, c);
          });
  AddPair(art, bitmap::kFfUp, bitmap::kFfDown, L.ffButton, kW, kH, kLargeRadius, [](Image& im, int s, Rgb c) {
    TriangleRight(im, 12 + s, kTop + s, kTriangle, c);
    TriangleRight(im, 17 + s, kTop + s, kTriangle, c);
  });
  AddPair(art, bitmap::kPrevUp, bitmap::kPrevDown, L.prevButton, kW, kH, kLargeRadius,
          [](Image& im, int s, Rgb c) {
            // The bar covers columns 10 and 11, so the first triangle starts right beside it at
            // 12.
            im.Fill({10 + s, kTop + s, 2, kTriangle}, c);
            TriangleLeft(im, 12 + s, kTop + s, kTriangle, c);
            TriangleLeft(im, 17 + s, kTop + s, kTriangle, c);
          });
  AddPair(art, bitmap::kNextUp, bitmap::kNextDown, L.nextButton, kW, kH, kLargeRadius,
          [](Image& im, int s, Rgb c) {
            TriangleRight(im, 11 + s, kTop + s, kTriangle, c);
            TriangleRight(im, 16 + s, kTop + s, kTriangle, c);
            // Mirrors the bar of the previous-track mark: the triangles start at 11 and 16, and
            // the bar follows at 21 and 22.
            im.Fill({21 + s, kTop + s, 2, kTriangle}, c);
          });
  AddPair(art, bitmap::kStopUp, bitmap::kStopDown, L.stopButton, kStopFace.w, kStopFace.h, kLargeRadius,
          [](Image& im, int s, Rgb c) {
            // The square's place and size are fixed numbers, not derived from kStopFace, so a new
            // face size means changing them by hand.
            im.Fill({8 + s, 8 + s, 7, 7}, c);
          });
}

void PlayPause(ArtSet& art) {
  constexpr int kW = kPlayFace.w, kH = kPlayFace.h;
  constexpr int kTop = (kH - 1 - kTriangle) / 2;
  // Makes a marking for a given triangle colour. Zero means the symbol colour of the cap, so a
  // colour whose value is 0 cannot be chosen here.
  auto mark = [](Rgb triangle) {
    return [triangle](Image& im, int s, Rgb c) {
      TriangleRight(im, 12 + s, kTop + s, kTriangle, triangle ? triangle : c);
      // The pause bars fill columns 20 to 21 and 24 to 25, leaving a gap as wide as one bar. They
      // keep the symbol colour even when the triangle has its own.
      im.Fill({20 + s, kTop + s, 2, kTriangle}, c);
      im.Fill({24 + s, kTop + s, 2, kTriangle}, c);
    };
  };
  Point at = Layout().playButton;
  art.AddBitmap(bitmap::kPlayUp, CapButton(at, kW, kH, Cap::Raised, kLargeRadius, mark(0)));
  art.AddBitmap(bitmap::kPlayDown, CapButton(at, kW, kH, Cap::Pressed, kLargeRadius, mark(0)));
  // While a track number is typed the play triangle flashes green: press PLAY to start it.
  art.AddBitmap(bitmap::kPlayBlink,
                CapButton(at, kW, kH, Cap::Raised, kLargeRadius, mark(colour::kGreenLit)));
}

void EjectAndIcon(ArtSet& art) {
  const PanelLayout& L = Layout();
  constexpr int kW = kEjectIconFace.w, kH = kEjectIconFace.h;
  AddPair(art, bitmap::kEjectUp, bitmap::kEjectDown, L.ejectButton, kW, kH, kSmallRadius,
          [](Image& im, int s, Rgb c) {
            TriangleUp(im, 6 + s, 5 + s, 11, c);
            im.Fill({6 + s, 12 + s, 11, 2}, c);
          });
  AddPair(art, bitmap::kIconUp, bitmap::kIconDown, L.iconButton, kW, kH, kSmallRadius,
          [](Image& im, int s, Rgb c) {
            // Columns 7 to 15 centre on column 11, as the eject bar's columns 6 to 16 do.
            im.Fill({7 + s, 12 + s, 9, 2}, c);
          });
}

void Power(ArtSet& art) {
  constexpr int kW = kPowerFace.w, kH = kPowerFace.h;
  auto mark = [](bool lit) {
    return [lit](Image& im, int s, Rgb c) {
      Led(im, {4 + s, 6 + s, 6, 5}, LedColour::Green, lit);
      PowerSign(im, 21 + s, 8 + s, c);
    };
  };
  Point at = Layout().powerButton;
  // The LED is lit on the raised face and dark on the pressed one, so the faces need two markings
  // and AddPair does not fit.
  art.AddBitmap(bitmap::kPowerUp, CapButton(at, kW, kH, Cap::Raised, kSmallRadius, mark(true)));
  art.AddBitmap(bitmap::kPowerDown, CapButton(at, kW, kH, Cap::Pressed, kSmallRadius, mark(false)));
}

// The small flat buttons with an LED in the middle of the cap.
void LedButtons(ArtSet& art) {
  constexpr int kW = kSmallFace.w, kH = kSmallFace.h;
  // Static, so the inner lambda can call Shifted on it without capturing it; a plain local
  // constexpr would need a capture for that.
  static constexpr Box kLed{12, 4, 8, 5};
  auto led = [](LedColour colour, bool lit) {
    // The symbol colour goes unused because the LED is drawn from its own colour and lit state.
    // The box moves by the shift in both directions to stay in place on a pressed cap.
    return [colour, lit](Image& im, int s, Rgb) { Led(im, kLed.Shifted(s, s), colour, lit); };
  };
  const PanelLayout& L = Layout();
  // The mode buttons share one set of faces, so the background can be taken at one place only,
  // that of REPEAT.
  Point mode = L.repeatButton;
  art.AddBitmap(bitmap::kModeLedOff,
                CapButton(mode, kW, kH, Cap::Raised, kSmallRadius, led(LedColour::Green, false)));
  art.AddBitmap(bitmap::kModeLedOn,
                CapButton(mode, kW, kH, Cap::Raised, kSmallRadius, led(LedColour::Green, true)));
  art.AddBitmap(bitmap::kModeButtonDown,
                CapButton(mode, kW, kH, Cap::Pressed, kSmallRadius, led(LedColour::Green, false)));
  Point mute = L.muteButton;
  art.AddBitmap(bitmap::kMuteLedOff,
                CapButton(mute, kW, kH, Cap::Raised, kSmallRadius, led(LedColour::Red, false)));
  art.AddBitmap(bitmap::kMuteLedOn,
                CapButton(mute, kW, kH, Cap::Raised, kSmallRadius, led(LedColour::Red, true)));
  art.AddBitmap(bitmap::kMuteDown,
                CapButton(mute, kW, kH, Cap::Pressed, kSmallRadius, led(LedColour::Red, false)));
  // TIME FMT.: two small arrows swap the two time readings.
  AddPair(art, bitmap::kTimeUp, bitmap::kTimeDown, L.timeButton, kW, kH, kSmallRadius,
          [](Image& im, int s, Rgb c) {
            TriangleLeft(im, 11 + s, 4 + s, 5, c);
            // Row 6 is the middle of the arrows, which are 5 high and start at row 4.
            im.HLine(14 + s, 18 + s, 6 + s, c);
            TriangleRight(im, 19 + s, 4 + s, 5, c);
          });
}

void TrackButtons(ArtSet& art) {
  constexpr int kW = kTrackFace.w, kH = kTrackFace.h;
  constexpr int kOval = 7;
  // The raised ids start at 300 and the pressed ones at 310, so ten buttons just fit: the last
  // gets 309 and 319. An eleventh would draw 310 a second time, and AddBitmap would throw.
  for (int i = 0; i < tarvik::kTrackButtonCount; ++i) {
    // Indexes 0 to 8 give the labels 1 to 9, and index 9 gives 10 % 10 = 0.
    std::string label = std::to_string((i + 1) % 10);
    // Holding the label by reference is enough, because CapButton runs the marking before it
    // returns and keeps no copy.
    auto mark = [&label](Image& im, int s, Rgb c) {
      DrawTextCentred(im, FontSize::Small, {s, 0, kW - 1, kH}, 4 + s, label, c);
    };
    Point at = Layout().trackButtons[i];
    art.AddBitmap(static_cast<uint16_t>(bitmap::kTrackUpFirst + i),
                  CapButton(at, kW, kH, Cap::Raised, kOval, mark));
    art.AddBitmap(static_cast<uint16_t>(bitmap::kTrackDownFirst + i),
                  CapButton(at, kW, kH, Cap::Pressed, kOval, mark));
  }
}

}  // namespace

// The groups only add to the set and read nothing back, so their order is free. Each may run once
// per set, since a repeated id throws.
void DrawButtons(ArtSet& art) {
  Transport(art);
  PlayPause(art);
  EjectAndIcon(art);
  Power(art);
  LedButtons(art);
  TrackButtons(art);
}

}  // namespace art
