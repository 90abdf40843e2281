// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/PlayModes.h"

namespace tarvik {

bool PlayModes::IsOn(PlayMode mode) const {
  switch (mode) {
    case PlayMode::Repeat: return repeat_ != RepeatMode::Off;
    case PlayMode::Program: return program_ != ProgramMode::Off;
    case PlayMode::Shuffle: return shuffle_ != ShuffleMode::Off;
    case PlayMode::AllDisc: return scope_ == DiscScope::AllDiscs;
  }
  return false;
}

template <typename Mode>
void PlayModes::Change(Mode& held, Mode mode, PlayMode lamp) {
  const bool wasOn = IsOn(lamp);
  held = mode;
  if (watcher_ && IsOn(lamp) != wasOn) watcher_->PlayModeChanged(lamp);
}

void PlayModes::SetRepeat(RepeatMode mode) {
  repeatPreview_ = false;
  Change(repeat_, mode, PlayMode::Repeat);
}

void PlayModes::SetProgram(ProgramMode mode) { Change(program_, mode, PlayMode::Program); }
void PlayModes::SetShuffle(ShuffleMode mode) { Change(shuffle_, mode, PlayMode::Shuffle); }
void PlayModes::SetScope(DiscScope scope) { Change(scope_, scope, PlayMode::AllDisc); }

}  // namespace tarvik
