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

// Where a search leaves the position, play goes on from there (and on through the run of
// tracks that follow); while the disc is still, the next PLAY starts there.
void PlayOnFromTrackTime(PlayerWindow& window) {
  PlayerState& state = State();
  if (window.changer().Transport() != TransportState::Paused && state.autoPlay)
    window.PlayRun(window.PlayingEntry(), PlayerWindow::PlayFrom::ShownPosition);
  // Still after that (the disc was still, or its play refused): the next PLAY starts there.
  const TransportState transport = window.changer().Transport();
  if (transport == TransportState::Stopped || transport == TransportState::Paused)
    window.engine.playFromPosition = true;
}

// The track of the entry TRACK UP goes to, as the sequencer finds it.
unsigned NextEntryTrack(const PlayerWindow& window) {
  const PlayerState& state = State();
  if (state.playCount <= 0) return state.currentTrack;
  int next = window.engine.indexAdvanced ? state.playIndex : state.playIndex + 1;
  if (next < 0 || next >= state.playCount) next = 0;
  return state.playList[static_cast<size_t>(next)].track;
}

// A list of short entries is crossed at most once per step, so no step can hang.
int EntriesToCross(const PlayerState& state) { return std::max(state.playCount, 1); }

// A skip acts on the track heard: the disc may have played on into the next one since the
// last tick read the position.
void FollowTrackHeard(PlayerWindow& window) {
  if (window.changer().Transport() == TransportState::Playing && window.RefreshPosition() == 0)
    window.FollowRun(State().currentTrack);
}

}  // namespace

void PlayerWindow::SkipNext() {
  PlayerState& state = State();
  FollowTrackHeard(*this);
  engine.skipRequest = SkipRequest::Next;
  engine.playFromPosition = false;
  if (changer_.Transport() != TransportState::Paused) changer_.Stop();
  state.trackTime = {};
  engine.startDelay = engine::kStartAtNextTick;
}

void PlayerWindow::SkipPrevious() {
  PlayerState& state = State();
  FollowTrackHeard(*this);
  engine.playFromPosition = false;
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
    // Past the end: the sequencer moves on to the next entry at this tick and plays it from
    // its start; the panel shows that entry's track already.
    SkipNext();
    const unsigned next = NextEntryTrack(*this);
    state.currentTrack = next;
    engine::MoveDiscTimeToTrackStart(*this, next);
    return;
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
}

}  // namespace tarvik
