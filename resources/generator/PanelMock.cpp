// SPDX-License-Identifier: GPL-3.0-or-later
// The panel put together as the player paints it.

#include "PanelMock.h"

#include "Surface.h"

namespace art {

Image FirstPaintMock(const ArtSet& art) {
  const PanelLayout& L = Layout();
  Image panel = art.Bitmap(369);
  auto draw = [&](tarvik::Point p, uint16_t id) { panel.Paste(art.Bitmap(id), p.x, p.y); };
  draw(L.lcd, 234);
  draw(L.volumeRocker, 147);
  draw(L.balanceButton, 153);
  draw(L.rewButton, 125);
  draw(L.ffButton, 118);
  draw(L.prevButton, 133);
  draw(L.nextButton, 129);
  draw(L.playButton, 248);
  draw(L.stopButton, 137);
  draw(L.powerButton, 143);
  draw(L.cdInLamp, 164);
  draw(L.auxInLamp, 164);
  draw(L.iconButton, 144);
  draw(L.ejectButton, 113);
  draw(L.discRocker, 412);
  for (int i = 0; i < tarvik::kTrackButtonCount; ++i) draw(L.trackButtons[i], static_cast<uint16_t>(300 + i));
  draw(L.muteButton, 282);
  draw(L.timeButton, 367);
  for (tarvik::Point p : {L.repeatButton, L.programButton, L.shuffleButton, L.allDiscButton}) draw(p, 158);
  draw(L.auxInLamp, 163);
  return panel;
}

Image PlayingMock(const ArtSet& art) {
  const PanelLayout& L = Layout();
  Image panel = FirstPaintMock(art);
  auto draw = [&](tarvik::Point p, uint16_t id) { panel.Paste(art.Bitmap(id), p.x, p.y); };
  auto field = [&](tarvik::Point p, int value) {
    draw(p, static_cast<uint16_t>(200 + value / 10));
    draw({p.x + 20, p.y}, static_cast<uint16_t>(200 + value % 10));
  };
  draw(L.lcd, 379);
  draw(L.discDigit, 201);
  field(L.trackDigits, 7);
  field(L.minuteDigits, 3);
  field(L.secondDigits, 25);
  draw(L.playIndicator, 372);
  draw(L.pauseIndicator, 245);
  draw(L.repeatLabel, 198);
  draw(L.programLabel, 219);
  draw(L.shuffleLabel, 210);
  draw(L.allDiscLabel, 217);
  draw(L.repeatButton, 161);
  draw(L.shuffleButton, 161);
  draw(L.singleTimeLabel, 222);
  draw(L.totalTimeLabel, 233);
  draw({L.volumeMeter.x + 9, L.volumeMeter.y}, 397);
  draw(L.volumeMeter, 407);
  draw(L.discRocker, 147);
  draw(L.playButton, 376);
  return panel;
}

}  // namespace art
