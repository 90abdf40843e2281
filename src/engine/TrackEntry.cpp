// SPDX-License-Identifier: GPL-3.0-or-later
// Direct track entry on the ten track buttons: one or two digits, then PLAY.

#include "app/PlayerWindow.h"

namespace tarvik {
int PlayerWindow::EnterDigit(int buttonIndex) {
  PlayerState& state = State();
  if (changer_.Transport() == TransportState::NotReady) return -1;
  int digit = (buttonIndex + 1) % 10;  // the buttons read 1 to 9, then 0
  EnableControls(0);
  buttons.playEnabled = true;
  buttons.stopEnabled = true;
  changer_.SetBusy(true);

  switch (engine.trackEntryState) {
    case TrackEntryState::None:
      engine.trackEntryState = TrackEntryState::Starting;
      StopPlay();
      engine.enteredTrack = digit;
      engine.trackEntryState = TrackEntryState::OneDigit;
      break;
    case TrackEntryState::OneDigit:
      engine.trackEntryState = TrackEntryState::TwoDigits;
      engine.enteredTrack = engine.enteredTrack * 10 + digit;
      break;
    default:  // a third digit begins a new number
      engine.enteredTrack = digit;
      engine.trackEntryState = TrackEntryState::OneDigit;
      break;
  }

  changer_.ReadMode();
  ModeReset();  // redraws the lamps
  state.currentTrack = static_cast<unsigned>(engine.enteredTrack);
  ShowLcd(LcdTrack);
  return 0;
}

}  // namespace tarvik
