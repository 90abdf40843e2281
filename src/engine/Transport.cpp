// SPDX-License-Identifier: GPL-3.0-or-later
// The two transport buttons that start and end playback: PLAY/PAUSE and STOP.

#include "app/PlayerWindow.h"
#include "engine/StartDelay.h"
#include "engine/TrackStart.h"

namespace tarvik {
namespace {

constexpr unsigned kLowByte = 0xFF;  // the track (or, at start-up, the slot) in enteredTrack

// The entry that plays the typed track, or the end of the list when no entry does.
int FindTrack(const PlayerState& state, unsigned track) {
  for (int i = 0; i < state.playCount; ++i)
    if (state.playList[i].track == track) return i;
  return state.playCount;
}

}  // namespace

void PlayerWindow::PlayPause() {
  PlayerState& state = State();
  if (changer_.Transport() == TransportState::Playing) {
    Pause();
    return;
  }
  if (changer_.Transport() == TransportState::Paused) {
    // The sequencer resumes the entry the device holds, from where it paused.
    engine.startDelay = engine::kStartAtNextTick;
    state.autoPlay = true;
    engine.playFromPosition = true;
    engine.resumeRequest = true;
    return;
  }

  // Play starts here: the list repeats while the REPEAT lamp is lit, also from a typed number.
  if (state.modes.Repeat() == RepeatMode::Idle) state.modes.SetRepeat(RepeatMode::Playing);
  if (engine.trackEntryState != TrackEntryState::None) {
    if (state.startupDiscRequest != 0) {
      // The slot named on the command line plays from its first track.
      state.startupDiscRequest = 0;
      state.playCount =
          BuildDiscOrder(static_cast<int>(static_cast<unsigned>(engine.enteredTrack) & kLowByte));
      engine.enteredTrack = state.playCount > 0 ? state.playList[0].track : 0;
    } else {
      state.playCount = BuildDiscOrder();
      // A data track is refused as a number beyond the disc is: neither is in the list.
      const auto typed = static_cast<unsigned>(engine.enteredTrack);
      if (!changer_.HasTrack(typed) || changer_.IsDataTrack(changer_.CurrentDisc(), typed)) Beep();
    }
    state.playIndex = FindTrack(state, static_cast<unsigned>(engine.enteredTrack) & kLowByte);
    EnableControls(1);
    engine.startDelay = engine::kStartAtNextTick;
    state.autoPlay = true;
    engine.trackEntryState = TrackEntryState::None;
    return;
  }

  engine.trackEntryState = TrackEntryState::None;
  if (state.modes.Program() != ProgramMode::Off) {
    state.modes.SetProgram(ProgramMode::Playing);
    // PLAY before the tick has taken up a program just chosen: it plays from its first entry.
    if (state.playIndex < 0) state.playIndex = 0;
  } else if (state.modes.Shuffle() == ShuffleMode::Selected) {
    state.playCount =
        state.modes.Scope() == DiscScope::AllDiscs ? BuildShuffledAllDiscs() : BuildShuffledDisc();
    state.modes.SetShuffle(ShuffleMode::Playing);
  } else if (state.modes.Shuffle() != ShuffleMode::Playing) {
    state.playCount = state.modes.Scope() == DiscScope::AllDiscs ? BuildAllDiscsOrder() : BuildDiscOrder();
  }
  // playIndex stays: play goes on from the entry it names (0 after a stop). A list that came
  // out shorter than that (a disc that could not be read) starts again from its top.
  if (state.playIndex > state.playCount) state.playIndex = 0;
  engine.startDelay = engine::kStartAtNextTick;
  state.autoPlay = true;
}

void PlayerWindow::StopPlay() {
  PlayerState& state = State();
  state.autoPlay = false;
  state.playIndex = 0;
  if (engine.trackEntryState != TrackEntryState::Starting) engine.trackEntryState = TrackEntryState::None;
  engine.enteredTrack = 0;
  engine.indexAdvanced = false;
  PauseRunningModes();
  if (state.modes.Repeat() == RepeatMode::Playing) state.modes.SetRepeat(RepeatMode::Idle);

  // A typed number the disc lacks is no place to hold; the list's first entry follows below.
  if (changer_.EndPlay() && changer_.HasTrack(state.currentTrack)) SeekToPosition();

  // A selected shuffle or a loaded program keeps its list; every other stop starts afresh.
  if (state.modes.Program() != ProgramMode::Idle && state.modes.Shuffle() != ShuffleMode::Selected)
    state.playCount = state.modes.Scope() == DiscScope::AllDiscs ? BuildAllDiscsOrder() : BuildDiscOrder();
  if (state.playCount == 0) return;  // nothing to return to

  // While a typed number starts, the current slot stays.
  if (engine.trackEntryState != TrackEntryState::Starting &&
      state.playList[0].disc != changer_.CurrentDisc()) {
    if (changer_.SelectDisc(state.playList[0].disc) == DeviceResult::Unusable) return;
  }
  unsigned first = state.playList[0].track;
  state.currentTrack = first;
  MeasureTrack(first);
  engine::MoveDiscTimeToTrackStart(*this, first);
  engine::MoveTrackTimeToTrackStart(*this, first, 0);
}

}  // namespace tarvik
