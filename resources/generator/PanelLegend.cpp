// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered picture of the panel for the manual, drawn from the same images and layout the
// player paints with, so it shows the panel as it is.

#include "PanelLegend.h"

#include <algorithm>

#include "Font.h"
#include "PanelMock.h"
#include "Surface.h"

namespace art {
namespace {

constexpr int kZoom = 2;            // the panel is shown twice its size, as on a 2x desktop
constexpr int kMargin = 16;         // around the panel and the list
constexpr int kListGap = 28;        // between the panel and the list
constexpr int kColumnGap = 24;      // between the list's columns
constexpr int kRowsPerColumn = 12;  // two columns of names stand as high as the panel
constexpr int kRowHeight = 26;      // a badge and a gap
constexpr int kBadgeSize = 23;      // the badge's diameter, in picture pixels
constexpr int kBadgeRing = 2;       // its white ring, which keeps it apart from the panel
constexpr int kNameGap = 8;         // between a badge in the list and its name
constexpr Rgb kPage = 0xFFFFFF;     // the manual's page
constexpr Rgb kBadge = 0xB3261E;    // a signal red that no part of the panel uses
constexpr Rgb kBadgeText = 0xFFFFFF;
constexpr Rgb kNameText = 0x202224;

// Where a control's badge sits: centred on its top-left corner, or on its bottom-right one
// where the badge would hide the control (the small printed "?").
enum class Corner { TopLeft, BottomRight };

struct Control {
  const char* name;
  Box box;  // panel pixels
  Corner corner;
};

Box At(tarvik::Point p, const Image& image) { return {p.x, p.y, image.Width(), image.Height()}; }

// Every control the user presses, with the picture it is drawn with (its size is the control's).
std::vector<Control> Controls(const ArtSet& art) {
  const PanelLayout& L = Layout();
  auto image = [&](uint16_t id) -> const Image& { return art.Bitmap(id); };
  const Box firstTrack = At(L.trackButtons.front(), image(bitmap::kTrackUpFirst));
  const Box lastTrack = At(L.trackButtons.back(), image(static_cast<uint16_t>(bitmap::kTrackUpFirst + 9)));
  const Box tracks{firstTrack.x, firstTrack.y, lastTrack.Right() - firstTrack.x, firstTrack.h};
  constexpr int kAboutMarkWidth = 10, kAboutMarkHeight = 13;  // the printed "?" has no bitmap of its own
  return {
      {"POWER", At(L.powerButton, image(bitmap::kPowerUp)), Corner::TopLeft},
      {"REPEAT", At(L.repeatButton, image(bitmap::kModeLedOff)), Corner::TopLeft},
      {"PROGRAM", At(L.programButton, image(bitmap::kModeLedOff)), Corner::TopLeft},
      {"SHUFFLE", At(L.shuffleButton, image(bitmap::kModeLedOff)), Corner::TopLeft},
      {"ALLDISC", At(L.allDiscButton, image(bitmap::kModeLedOff)), Corner::TopLeft},
      {"DISPLAY", At(L.lcd, image(bitmap::kEmptyFace)), Corner::TopLeft},
      {"MUTE", At(L.muteButton, image(bitmap::kMuteLedOff)), Corner::TopLeft},
      {"CD IN", At(L.cdInLamp, image(bitmap::kLampLit)), Corner::TopLeft},
      {"AUX IN", At(L.auxInLamp, image(bitmap::kLampLit)), Corner::TopLeft},
      {"REW", At(L.rewButton, image(bitmap::kRewUp)), Corner::TopLeft},
      {"FF", At(L.ffButton, image(bitmap::kFfUp)), Corner::TopLeft},
      {"PLAY / PAUSE", At(L.playButton, image(bitmap::kPlayUp)), Corner::TopLeft},
      {"STOP", At(L.stopButton, image(bitmap::kStopUp)), Corner::TopLeft},
      {"TRACK DOWN", At(L.prevButton, image(bitmap::kPrevUp)), Corner::TopLeft},
      {"TRACK UP", At(L.nextButton, image(bitmap::kNextUp)), Corner::TopLeft},
      {"TRACK 1 ... 0", tracks, Corner::TopLeft},
      {"EJECT", At(L.ejectButton, image(bitmap::kEjectUp)), Corner::TopLeft},
      {"ICON", At(L.iconButton, image(bitmap::kIconUp)), Corner::TopLeft},
      {"TIME FMT.", At(L.timeButton, image(bitmap::kTimeUp)), Corner::TopLeft},
      {"? ABOUT", {L.aboutMark.x, L.aboutMark.y, kAboutMarkWidth, kAboutMarkHeight}, Corner::BottomRight},
      {"VOLUME", At(L.volumeRocker, image(bitmap::kRockerUp)), Corner::TopLeft},
      {"DISC CHANGE", At(L.discRocker, image(bitmap::kDiscRockerBlank)), Corner::TopLeft},
      {"BALANCE", At(L.balanceButton, image(bitmap::kBalanceUp)), Corner::TopLeft},
  };
}

// A badge with its top-left at (x, y), in picture pixels.
void DrawBadge(Image& picture, int x, int y, int number) {
  const Box badge{x, y, kBadgeSize, kBadgeSize};
  picture.FillEllipse(badge, kPage);
  picture.FillEllipse(badge.Inset(kBadgeRing), kBadge);
  // The small font's digits at twice their size: bold and square like the panel's printing.
  const std::string digits = std::to_string(number);
  Image text(TextWidth(FontSize::Small, digits), FontHeight(FontSize::Small), kBadge);
  DrawText(text, FontSize::Small, 0, 0, digits, kBadgeText);
  picture.Paste(text.Scaled(kZoom), x + (kBadgeSize - text.Width() * kZoom + 1) / 2,
                y + (kBadgeSize - text.Height() * kZoom + 1) / 2);
}

// The badge's centre over a control, in picture pixels.
tarvik::Point BadgeCentre(const Control& c, int panelX, int panelY) {
  const bool topLeft = c.corner == Corner::TopLeft;
  return {panelX + (topLeft ? c.box.x : c.box.Right()) * kZoom,
          panelY + (topLeft ? c.box.y : c.box.Bottom()) * kZoom};
}

// A name in the large font at twice its size, so the list reads like the panel's printing.
void DrawName(Image& picture, int x, int y, const std::string& name) {
  Image text(TextWidth(FontSize::Large, name), FontHeight(FontSize::Large), kPage);
  DrawText(text, FontSize::Large, 0, 0, name, kNameText);
  picture.Paste(text.Scaled(kZoom), x, y);
}

}  // namespace

std::vector<LegendEntry> LegendEntries(const ArtSet& art) {
  std::vector<LegendEntry> entries;
  for (const Control& c : Controls(art)) entries.push_back({static_cast<int>(entries.size()) + 1, c.name});
  return entries;
}

Image PanelLegend(const ArtSet& art) {
  const Image panel = PlayingMock(art).Scaled(kZoom);
  const std::vector<Control> controls = Controls(art);

  int nameWidth = 0;
  for (const Control& c : controls)
    nameWidth = std::max(nameWidth, TextWidth(FontSize::Large, c.name) * kZoom);
  const int columnWidth = kBadgeSize + kNameGap + nameWidth;
  const int columns = (static_cast<int>(controls.size()) + kRowsPerColumn - 1) / kRowsPerColumn;
  const int listX = kMargin + panel.Width() + kListGap;
  const int width = listX + columns * columnWidth + (columns - 1) * kColumnGap + kMargin;
  const int height = kMargin + std::max(panel.Height(), kRowsPerColumn * kRowHeight) + kMargin;

  Image picture(width, height, kPage);
  picture.Paste(panel, kMargin, kMargin);
  for (size_t i = 0; i < controls.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    const tarvik::Point centre = BadgeCentre(controls[i], kMargin, kMargin);
    DrawBadge(picture, centre.x - kBadgeSize / 2, centre.y - kBadgeSize / 2, number);

    const int column = static_cast<int>(i) / kRowsPerColumn, row = static_cast<int>(i) % kRowsPerColumn;
    const int x = listX + column * (columnWidth + kColumnGap), y = kMargin + row * kRowHeight;
    DrawBadge(picture, x, y, number);
    DrawName(picture, x + kBadgeSize + kNameGap,
             y + (kBadgeSize - FontHeight(FontSize::Large) * kZoom + 1) / 2, controls[i].name);
  }
  return picture;
}

}  // namespace art
