// SPDX-License-Identifier: GPL-3.0-or-later
// The panel put together as the player paints it.

#include "PanelMock.h"

#include "Lcd.h"
#include "Surface.h"

namespace art {

// Builds pictures of the whole panel by pasting bitmaps from the art set onto a copy of the panel
// body, at the points Layout() gives. Pastes land in call order, so a later one replaces what lies
// beneath it. PlayingMock starts from the finished result of FirstPaintMock and paints the playing
// state over it, so a change to the first paint can show in both pictures.
Image FirstPaintMock(const ArtSet& art) {
  const PanelLayout& L = Layout();
  Image panel = art.Bitmap(bitmap::kPanelBody);
  auto draw = [&](tarvik::Point p, uint16_t id) { panel.Paste(art.Bitmap(id), p.x, p.y); };
  draw(L.lcd, bitmap::kStartupScreen);
  draw(L.volumeRocker, bitmap::kRockerUp);
  draw(L.balanceButton, bitmap::kBalanceUp);
  draw(L.rewButton, bitmap::kRewUp);
  draw(L.ffButton, bitmap::kFfUp);
  draw(L.prevButton, bitmap::kPrevUp);
  draw(L.nextButton, bitmap::kNextUp);
  draw(L.playButton, bitmap::kPlayUp);
  draw(L.stopButton, bitmap::kStopUp);
  draw(L.powerButton, bitmap::kPowerUp);
  draw(L.cdInLamp, bitmap::kLampLit);
  draw(L.auxInLamp, bitmap::kLampLit);
  draw(L.iconButton, bitmap::kIconUp);
  draw(L.ejectButton, bitmap::kEjectUp);
  draw(L.discRocker, bitmap::kDiscRockerBlank);
  // The up images must have consecutive ids in the order of L.trackButtons, since the index is
  // added to the first id.
  for (int i = 0; i < tarvik::kTrackButtonCount; ++i)
    draw(L.trackButtons[i], static_cast<uint16_t>(bitmap::kTrackUpFirst + i));
  draw(L.muteButton, bitmap::kMuteLedOff);
  draw(L.timeButton, bitmap::kTimeUp);
  for (tarvik::Point p : {L.repeatButton, L.programButton, L.shuffleButton, L.allDiscButton})
    draw(p, bitmap::kModeLedOff);
  // Covers the lit lamp pasted above at the same point, so AUX IN ends unlit while CD IN stays
  // lit.
  draw(L.auxInLamp, bitmap::kLampUnlit);
  return panel;
}

Image PlayingMock(const ArtSet& art) {
  const PanelLayout& L = Layout();
  Image panel = FirstPaintMock(art);
  auto draw = [&](tarvik::Point p, uint16_t id) { panel.Paste(art.Bitmap(id), p.x, p.y); };
  // Draws value as two digits with a leading zero: 7 gives 0 and 7, 25 gives 2 and 5. Value must
  // lie in 0 to 99, because value / 10 is added to the first digit's id unchecked.
  auto field = [&](tarvik::Point p, int value) {
    draw(p, static_cast<uint16_t>(bitmap::kFirstDigit + value / 10));
    draw({p.x + kDigitPitch, p.y}, static_cast<uint16_t>(bitmap::kFirstDigit + value % 10));
  };
  draw(L.lcd, bitmap::kEmptyFace);
  draw(L.discDigit, static_cast<uint16_t>(bitmap::kFirstDigit + 1));
  field(L.trackDigits, 7);
  field(L.minuteDigits, 3);
  field(L.secondDigits, 25);
  draw(L.playIndicator, bitmap::kPlayBright);
  draw(L.pauseIndicator, bitmap::kPauseUnlit);
  draw(L.repeatLabel, bitmap::kRepeatLabelLit);
  draw(L.programLabel, bitmap::kProgramLabelBlank);
  draw(L.shuffleLabel, bitmap::kShuffleLabelLit);
  draw(L.allDiscLabel, bitmap::kAllDiscLabelBlank);
  draw(L.repeatButton, bitmap::kModeLedOn);
  draw(L.shuffleButton, bitmap::kModeLedOn);
  draw(L.singleTimeLabel, bitmap::kSingleTimeLit);
  draw(L.totalTimeLabel, bitmap::kTotalTimeUnlit);
  draw({L.volumeMeter.x + kMeterRightColumnOffset, L.volumeMeter.y},
       static_cast<uint16_t>(bitmap::kRightColumnOneBar + 5));
  draw(L.volumeMeter, static_cast<uint16_t>(bitmap::kLeftColumnOneBar + 5));
  // The first paint left the blank rocker here; this puts the marked one over it.
  draw(L.discRocker, bitmap::kRockerUp);
  draw(L.playButton, bitmap::kPlayDown);
  return panel;
}

}  // namespace art
