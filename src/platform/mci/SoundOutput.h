// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the CD audio goes: SYSTEM.INI [Audio] "Output" names it. "default" (or nothing)
// plays through the desktop's sound server, and silently while there is none; "null"
// plays silently; a path ending in ".wav" writes what would be heard into that file. The
// silent and file outputs take samples at the pace of the clock; a sound card sets the pace
// itself, taking samples as it plays them, so that none is lost while it is slow to start or
// late, and the position of the device is what the card has played.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::mci {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // How many stereo samples Write takes now, given that `dueByClock` are due by the clock:
  // all of them for the outputs that follow the clock, what fits in its queue for a card.
  virtual size_t Accepts(size_t dueByClock) { return dueByClock; }
  // Takes `count` stereo samples (interleaved left, right); never waits for the sound card.
  virtual void Write(const int16_t* samples, size_t count) = 0;
  // True when the samples go nowhere now: then the devices keep time without reading the
  // disc.
  virtual bool HearsNothing() const { return false; }
  // True when they never will: then nothing needs to hand them over between commands.
  virtual bool NeverHears() const { return HearsNothing(); }
  // Samples written that the card has not played yet.
  virtual size_t Queued() const { return 0; }
  // Forgets the samples not played yet, when the play they belong to ends early; returns
  // how many, so that the device goes on from the last sample played.
  virtual size_t Discard() { return 0; }
  // Nothing has played for a while: what keeps the output ready to play may be let go.
  virtual void Rest() {}
};

// Opens the output SYSTEM.INI names now. An output that sets its own pace calls `wake` (from
// a thread of its own) when it can take samples again after a wait.
std::unique_ptr<SoundOutput> OpenSoundOutput(const std::function<void()>& wake);
// Why the WAV file SYSTEM.INI names could not be written ("<path>: <why>"), once: the output
// then plays silently, and the player tells the user. Empty when there is nothing to tell.
std::string TakeOutputProblem();

}  // namespace platform::mci
