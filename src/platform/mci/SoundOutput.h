#pragma once
// Where the CD audio goes: SYSTEM.INI [Audio] "Output" names it. "default" (or nothing)
// plays through the sound system's default device, and silently when there is none; "null"
// plays silently; a path ending in ".wav" writes what would be heard into that file. The
// devices hand it samples at the pace of the clock, so every kind plays in real time.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::mci {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Takes `count` stereo samples (interleaved left, right); never waits for the sound card.
  virtual void Write(const int16_t* samples, size_t count) = 0;
};

// Opens the output SYSTEM.INI names now.
std::unique_ptr<SoundOutput> OpenSoundOutput();

}  // namespace platform::mci
