// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four play modes, each held once. A mode's lamp on the panel is lit exactly while the
// mode is on: the panel draws the lamps from here, and the watcher (the window) hears of
// every change as it is made, so that it can redraw that lamp at once.

namespace tarvik {

// The modes, with the values the engine has always given them.
enum class RepeatMode : int {
  Off = 0,
  Idle = 1,     // on, while stopped or paused
  Playing = 2,  // on and playing: the list starts again at its end
};

enum class ProgramMode : int {
  Off = 0,
  Idle = 1,  // a program is loaded in the play list
  Playing = 2,
};

enum class ShuffleMode : int {
  Off = 0,
  Selected = 1,  // the next PLAY builds a shuffled list
  Playing = 2,   // the shuffled list is in use and PLAY keeps it
};

enum class DiscScope : int {
  CurrentDisc = 0,
  AllDiscs = 2,  // the list covers every ready slot
};

// One lamp each.
enum class PlayMode { Repeat, Program, Shuffle, AllDisc };

class PlayModesWatcher {
 public:
  // The mode's lamp went on or off.
  virtual void PlayModeChanged(PlayMode mode) = 0;

 protected:
  ~PlayModesWatcher() = default;
};

class PlayModes {
 public:
  RepeatMode Repeat() const { return repeat_; }
  ProgramMode Program() const { return program_; }
  ShuffleMode Shuffle() const { return shuffle_; }
  DiscScope Scope() const { return scope_; }
  // Whether the mode's lamp is lit.
  bool IsOn(PlayMode mode) const;
  // Whether the list starts again at its end: repeat is playing, or REPEAT is held down.
  bool RepeatsAtEnd() const { return repeat_ == RepeatMode::Playing || repeatPreview_; }

  void SetRepeat(RepeatMode mode);  // also ends REPEAT's preview: the choice is made
  void SetProgram(ProgramMode mode);
  void SetShuffle(ShuffleMode mode);
  void SetScope(DiscScope scope);
  // REPEAT held down: a list that ends meanwhile starts again, while the lamp keeps showing
  // the mode the release will switch from.
  void PreviewRepeat() { repeatPreview_ = true; }

  // The one watcher, or none.
  void Watch(PlayModesWatcher* watcher) { watcher_ = watcher; }
  const PlayModesWatcher* Watcher() const { return watcher_; }

 private:
  template <typename Mode>
  void Change(Mode& held, Mode mode, PlayMode lamp);

  RepeatMode repeat_ = RepeatMode::Off;
  ProgramMode program_ = ProgramMode::Off;
  ShuffleMode shuffle_ = ShuffleMode::Off;
  DiscScope scope_ = DiscScope::CurrentDisc;
  bool repeatPreview_ = false;
  PlayModesWatcher* watcher_ = nullptr;
};

}  // namespace tarvik
