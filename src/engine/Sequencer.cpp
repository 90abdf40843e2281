// SPDX-License-Identifier: GPL-3.0-or-later
// The sequencer: notices that a play-list entry has ended and starts the next one, and
// carries out the skip requests of TRACK UP and TRACK DOWN.

#include "app/PlayerWindow.h"
#include "engine/StartDelay.h"

namespace tarvik {
namespace {

bool BetweenEntries(const PlayerState& state, TransportState transport) {
  if (transport == TransportState::Stopped || transport == TransportState::Paused) return true;
  // A program may be between two discs, whose device is not ready yet.
  return state.modes.Program() != ProgramMode::Off && transport == TransportState::NotReady;
}

void StepBack(PlayerState& state) {
  state.playIndex -= 1;
  if (state.playIndex < 0) state.playIndex = state.playCount > 0 ? state.playCount - 1 : 0;
}

// A data track is never played: an entry of one (a program may hold it; the disc orders leave
// them out) is passed over in the direction the list moves.
void PassDataEntries(PlayerWindow& window, PlayerState& state, int step) {
  for (int passed = 0; passed < state.playCount; ++passed) {
    if (state.playIndex < 0 || state.playIndex >= state.playCount) return;
    auto index = static_cast<size_t>(state.playIndex);
    if (!window.changer().IsDataTrack(state.playList[index].disc, state.playList[index].track)) return;
    state.playIndex += step;
    if (state.playIndex < 0) state.playIndex = state.playCount - 1;
  }
}

}  // namespace

void PlayerWindow::RunSequencer() {
  PlayerState& state = State();
  if (engine.skipRequest == SkipRequest::None) {
    if (!BetweenEntries(state, changer_.Transport())) return;
    if (!state.autoPlay) return;
    if (engine.startDelay < engine::kSettleTicks) {
      changer_.SetBusy(true);
      engine.startDelay += 1;
      return;
    }
  }
  changer_.SetBusy(false);
  engine.startDelay = 0;

  // At most two rounds: one that carries out a skip, one that starts or ends the list.
  for (;;) {
    PassDataEntries(*this, state, IsStepBack(engine.skipRequest) ? -1 : 1);
    if (state.playIndex >= state.playCount && engine.skipRequest == SkipRequest::None &&
        !engine.resumeRequest) {
      if (state.modes.RepeatsAtEnd()) {
        state.playIndex = 0;
        state.autoPlay = true;  // again from entry 0, after the usual delay
      } else {
        // The list has played out: back to its first entry, as STOP leaves it, rather than
        // a display that stays on the last moment of the last track.
        StopPlay();
      }
      return;
    }
    if (state.playIndex < state.playCount) SelectEntry(state.playIndex, 0);
    if (engine.skipRequest == SkipRequest::None) break;
    if (engine.skipRequest == SkipRequest::Next) {
      if (!engine.indexAdvanced) state.playIndex += 1;
      if (state.playIndex >= state.playCount) state.playIndex = 0;
    } else {
      StepBack(state);
      // While an entry plays the index already names the next one.
      if (engine.skipRequest == SkipRequest::BackFromTrackStart && engine.indexAdvanced) StepBack(state);
      state.skippedBack = true;
    }
    engine.skipRequest = SkipRequest::None;
    engine.indexAdvanced = false;
  }

  if (!state.autoPlay) return;
  if (RunModeOf(state) == RunMode::Intro) {
    state.trackTime = {};
  }
  // A refused start is not reported: the next entry follows after the usual delay.
  if (engine.playFromPosition) {
    engine.playFromPosition = false;
    PlayTrackFrom(state.currentTrack, state.trackTime);
  } else {
    PlayTrackFrom(state.currentTrack, {});
  }

  if (state.skippedBack) {
    state.playIndex += 1;
    engine.indexAdvanced = true;
    state.skippedBack = false;
  } else {
    // A resumed entry was counted when it first started. Only a resume is held back: an
    // entry that repeats the one before it (a program may list a track twice) still
    // moves the list on.
    bool resumedSameEntry = engine.resumeRequest &&
                            static_cast<int>(state.currentTrack) == engine.lastStartedTrack &&
                            changer_.CurrentDisc() == engine.lastStartedDisc && state.playIndex > 0;
    if (!resumedSameEntry) {
      state.playIndex += 1;
      engine.indexAdvanced = true;
    }
  }
  engine.resumeRequest = false;
  engine.lastStartedTrack = static_cast<int>(state.currentTrack);
  engine.lastStartedDisc = changer_.CurrentDisc();
  changer_.SetBusy(false);
}

}  // namespace tarvik
