// SPDX-License-Identifier: GPL-3.0-or-later
// Making a play-list entry current, with a preview of its length on the LCD.

#include "app/PlayerWindow.h"
#include "engine/StartDelay.h"
#include "engine/TrackStart.h"

namespace tarvik {

void PlayerWindow::SelectEntry(int index, int quiet) {
  PlayerState& state = State();
  buttons.rewEnabled = false;
  buttons.ffEnabled = false;
  // A resumed entry is still in the device; a step back from a playing entry selects
  // its target on the sequencer's next round.
  if (engine.resumeRequest || (IsStepBack(engine.skipRequest) && engine.indexAdvanced)) return;
  if (index < 0 || index >= state.playCount) return;

  changer_.SetBusy(true);
  engine.startDelay = engine::kSelecting;
  const device::MsfTime remembered = state.trackTime;
  unsigned track = state.playList[index].track;
  int slot = state.playList[index].disc;
  state.currentTrack = track;
  if (!quiet) ShowLcd(LcdDashes);

  if (slot != changer_.CurrentDisc()) {
    SetWaitCursor();
    const bool paused = changer_.Transport() == TransportState::Paused;
    DeviceResult result = changer_.SelectDisc(slot);
    state.currentTrack = track;
    SetArrowCursor();
    if (result == DeviceResult::Unusable || result == DeviceResult::NoDisc)
      return;  // the start will fail quietly
    // A skip while paused that reaches another disc holds that disc paused at the entry, so
    // that PLAY resumes the entry shown instead of starting the list afresh.
    if (paused && changer_.Transport() == TransportState::Stopped)
      changer_.SetTransport(TransportState::Paused);
  }

  if (engine.skipRequest == SkipRequest::None) {
    if (settings.totalDspTime != 0) {
      MeasureTrack(track);
      std::optional<device::MsfTime> preview = device::WithoutFrames(state.trackLength);
      if (buttons.totalTimeMode) {
        // The LCD shows disc time: preview where the track ends on the disc.
        std::optional<device::MsfTime> start = changer_.TrackStart(track);
        preview =
            start ? std::optional(device::AddMsf(*preview, device::WithoutFrames(*start))) : std::nullopt;
      }
      if (!quiet) {
        if (preview) {
          ShowLcdValues(LcdSeconds | LcdMinutes | LcdTrack, track, static_cast<unsigned>(preview->minutes),
                        static_cast<unsigned>(preview->seconds));
        } else {
          ShowLcd(LcdDashes);
        }
      }
      DisplayPause(settings.totalDspTime);
    }
    state.currentTrack = track;
    state.trackTime = remembered;
    // A position found by a search while stopped stays; otherwise go to the track's start.
    if (device::WholeSeconds(remembered) == 0) {
      engine::MoveDiscTimeToTrackStart(*this, track);
      engine::MoveTrackTimeToTrackStart(*this, track, track);
    }
  }
  engine.startDelay = 0;
}

}  // namespace tarvik
