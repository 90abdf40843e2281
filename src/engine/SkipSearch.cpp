// SPDX-License-Identifier: GPL-3.0-or-later
// TRACK UP and TRACK DOWN, which ask the sequencer for another entry, and the search steps
// that FF and REW take on every tick while held.

#include <algorithm>

#include "app/PlayerWindow.h"
#include "device/MsfTime.h"
#include "engine/StartDelay.h"
#include "engine/TrackStart.h"

namespace tarvik {
namespace {

constexpr int kLargestMinutes = 99;  // the LCD's minute field
constexpr int kLargestSeconds = kLargestMinutes * device::kSecondsPerMinute + device::kSecondsPerMinute - 1;

int TrackSeconds(const PlayerState& state) { return device::WholeSeconds(state.trackTime); }

int TrackLengthSeconds(const PlayerState& state) { return device::WholeSeconds(state.trackLength); }

void SetTrackTime(PlayerState& state, int seconds) {
  state.trackTime = device::FromSeconds(std::clamp(seconds, 0, kLargestSeconds));
}

// Moves the disc time by whole seconds, carrying into the minutes both ways.
void MoveDiscTime(PlayerState& state, int seconds) {
  state.discTime =
      device::FromSeconds(std::clamp(device::WholeSeconds(state.discTime) + seconds, 0, kLargestSeconds));
}

// Where a search leaves the position, play goes on from there; while the disc is still, the
// next PLAY starts there.
void PlayOnFromTrackTime(PlayerWindow& window) {
  PlayerState& state = State();
  if (window.changer().Transport() != TransportState::Paused && state.autoPlay)
    window.PlayTrackFrom(state.currentTrack, state.trackTime);
}

// A list of short entries is crossed at most once per step, so no step can hang.
int EntriesToCross(const PlayerState& state) { return std::max(state.playCount, 1); }

}  // namespace

void PlayerWindow::SkipNext() {
  PlayerState& state = State();
  engine.skipRequest = SkipRequest::Next;
  if (changer_.Transport() != TransportState::Paused) changer_.Stop();
  state.trackTime = {};
  engine.startDelay = engine::kStartAtNextTick;
}

void PlayerWindow::SkipPrevious() {
  PlayerState& state = State();
  // At the very start of a track the step goes to the previous entry, not to this one's start.
  engine.skipRequest = TrackSeconds(state) == 0 ? SkipRequest::BackFromTrackStart : SkipRequest::Back;
  changer_.Stop();
  state.trackTime = {};
  engine.startDelay = engine::kStartAtNextTick;
}

void PlayerWindow::SearchForwardStep() {
  PlayerState& state = State();
  if (engine.startDelay == engine::kSelecting) return;
  changer_.SetBusy(true);
  const int step = settings.skipTime;

  MeasureTrack(state.currentTrack);
  MoveDiscTime(state, step);
  int position = TrackSeconds(state) + step;
  if (position > TrackLengthSeconds(state)) {
    // Past the end: the sequencer moves on to the next entry at this tick; the step goes
    // on into it.
    SkipNext();
    engine::MoveDiscTimeToTrackStart(*this, state.currentTrack);
    MeasureTrack(state.currentTrack);
    MoveDiscTime(state, step);
    position = step;
    if (position > TrackLengthSeconds(state)) {
      // A track shorter than the step: the next entry starts from its beginning.
      engine::MoveDiscTimeToTrackStart(*this, state.currentTrack);
      position = 0;
    }
  }
  SetTrackTime(state, position);
  PlayOnFromTrackTime(*this);
}

void PlayerWindow::SearchBackStep() {
  PlayerState& state = State();
  if (engine.startDelay == engine::kSelecting) return;
  changer_.SetBusy(true);
  const int step = settings.skipTime;

  int position = TrackSeconds(state) - step;
  MoveDiscTime(state, -step);
  // Through the start of a track the search goes on before the end of the previous entry,
  // and past any entries shorter than the step, but round the list at most once.
  for (int crossed = 0; position < 0; ++crossed) {
    if (crossed == EntriesToCross(state)) {
      engine::MoveDiscTimeToTrackStart(*this, state.currentTrack);
      position = 0;
      break;
    }
    SkipPrevious();
    engine.skipRequest = SkipRequest::BackFromTrackStart;
    RunSequencer();  // makes the previous entry current, and starts it while playing
    MeasureTrack(state.currentTrack);
    int length = TrackLengthSeconds(state);
    engine::MoveDiscTimeToTrackStart(*this, state.currentTrack, static_cast<unsigned>(std::max(length, 0)));
    position = length - step;
    MoveDiscTime(state, -step);
  }
  SetTrackTime(state, position);
  PlayOnFromTrackTime(*this);
}

void PlayerWindow::SearchTo(int seconds) {
  PlayerState& state = State();
  if (engine.startDelay == engine::kSelecting) return;
  changer_.SetBusy(true);
  MeasureTrack(state.currentTrack);
  seconds = std::clamp(seconds, 0, std::max(TrackLengthSeconds(state), 0));
  MoveDiscTime(state, seconds - TrackSeconds(state));
  SetTrackTime(state, seconds);
  PlayOnFromTrackTime(*this);
  if (changer_.Transport() == TransportState::Stopped || changer_.Transport() == TransportState::Paused)
    engine.playFromPosition = true;
}

}  // namespace tarvik
