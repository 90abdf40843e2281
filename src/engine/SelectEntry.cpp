// SPDX-License-Identifier: GPL-3.0-or-later
// Making a play-list entry current, with a preview of its length on the LCD.

#include "app/PlayerWindow.h"
#include "engine/StartDelay.h"
#include "engine/TrackStart.h"
#include "platform/mci/Mci.h"

namespace tarvik {

void PlayerWindow::SelectEntry(int index, int quiet) {
  PlayerState& state = State();
  buttons.rewEnabled = false;
  buttons.ffEnabled = false;
  // A resumed entry is still in the device; a step back from a playing entry selects
  // its target on the sequencer's next round.
  if (engine.resumeRequest || (IsStepBack(engine.skipRequest) && engine.indexAdvanced)) return;
  if (index < 0 || index >= state.playCount) return;

  state.engineBusy = true;
  engine.startDelay = engine::kSelecting;
  unsigned rememberedMin = state.trackMin;
  unsigned rememberedSec = state.trackSec;
  unsigned track = static_cast<uint8_t>(state.playTracks[index]);
  int slot = state.playDiscs[index];
  state.currentTrack = track;
  if (!quiet) ShowLcd(LcdDashes);

  if (slot != state.currentDisc) {
    SetWaitCursor();
    const bool paused = state.transportState == TransportState::Paused;
    DeviceResult result = SelectDisc(slot);
    state.currentTrack = track;
    SetArrowCursor();
    if (result == DeviceResult::Unusable || result == DeviceResult::NoDisc)
      return;  // the start will fail quietly
    // A skip while paused that reaches another disc holds that disc paused at the entry, so
    // that PLAY resumes the entry shown instead of starting the list afresh.
    if (paused && state.transportState == TransportState::Stopped)
      state.transportState = TransportState::Paused;
  }

  if (engine.skipRequest == SkipRequest::None) {
    if (settings.totalDspTime != 0) {
      MeasureTrack(track);
      unsigned minutes = static_cast<unsigned>(state.trackLenMin);
      unsigned seconds = static_cast<unsigned>(state.trackLenSec);
      bool known = true;
      if (buttons.totalTimeMode) {
        // The LCD shows disc time: preview where the track ends on the disc.
        int start = ReadTrackStartMsf(track, kByTrack);
        if (start == kReadFailed) {
          known = false;
        } else {
          minutes += platform::mci::MCI_MSF_MINUTE(static_cast<uint32_t>(start));
          seconds += platform::mci::MCI_MSF_SECOND(static_cast<uint32_t>(start));
          if (seconds > 59) {
            seconds -= 60;
            minutes += 1;
          }
        }
      }
      if (!quiet) {
        if (known) {
          ShowLcdValues(LcdSeconds | LcdMinutes | LcdTrack, track, minutes, seconds);
        } else {
          ShowLcd(LcdDashes);
        }
      }
      DisplayPause(settings.totalDspTime);
    }
    state.currentTrack = track;
    state.trackMin = rememberedMin;
    state.trackSec = rememberedSec;
    // A position found by a search while stopped stays; otherwise go to the track's start
    // (the position of the track before, read at the last tick, is no place in this one).
    if (!engine.playFromPosition) {
      engine::MoveDiscTimeToTrackStart(*this, track);
      engine::MoveTrackTimeToTrackStart(*this, track, track);
    }
  }
  engine.startDelay = 0;
}

}  // namespace tarvik
