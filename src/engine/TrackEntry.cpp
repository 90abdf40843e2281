// Direct track entry on the ten track buttons: one or two digits, then PLAY.

#include "app/PlayerWindow.h"

namespace tarvik {
namespace {
enum TrackEntry : int {
  NoEntry = 0,
  OneDigit = 1,
  TwoDigits = 2,
  EntryStarting = 3,  // the first digit is stopping the disc
};
}  // namespace

int PlayerWindow::EnterDigit(int buttonIndex) {
  PlayerState& state = State();
  if (state.transportState == NotReady) return -1;
  int digit = (buttonIndex + 1) % 10;  // the buttons read 1 to 9, then 0
  EnableControls(0);
  buttons.playEnabled = true;
  buttons.stopEnabled = true;
  state.engineBusy = 1;

  switch (engine.trackEntryState) {
    case NoEntry:
      engine.trackEntryState = EntryStarting;
      StopPlay();
      engine.enteredTrack = digit;
      engine.trackEntryState = OneDigit;
      break;
    case OneDigit:
      engine.trackEntryState = TwoDigits;
      engine.enteredTrack = engine.enteredTrack * 10 + digit;
      break;
    default:  // a third digit begins a new number
      engine.enteredTrack = digit;
      engine.trackEntryState = OneDigit;
      break;
  }

  ReadMode();
  ModeReset();  // redraws the lamps
  state.currentTrack = static_cast<unsigned>(engine.enteredTrack);
  ShowLcd(LcdTrack);
  return 0;
}

}  // namespace tarvik
