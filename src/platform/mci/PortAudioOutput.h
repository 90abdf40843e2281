#pragma once
// Plays through the sound system's default device. Samples wait in a ring that the card's
// own thread drains, so writing never waits for the card; a little is gathered before the
// card starts (and again after it ran dry) so that the pump's small jitter is never heard.

#include <atomic>
#include <memory>
#include <vector>

#include "platform/mci/SoundOutput.h"

namespace platform::mci {

class PortAudioOutput final : public SoundOutput {
 public:
  // Nothing when there is no sound device to play on.
  static std::unique_ptr<PortAudioOutput> Create();
  ~PortAudioOutput() override;
  void Write(const int16_t* samples, size_t count) override;

  // The card's thread: fills `count` stereo samples, with silence where nothing waits.
  void Drain(int16_t* out, size_t count);

 private:
  PortAudioOutput();
  std::vector<int16_t> ring_;  // stereo samples, two values each
  std::atomic<size_t> written_{0};
  std::atomic<size_t> read_{0};
  bool primed_ = false;  // touched by the card's thread only
  void* stream_ = nullptr;
};

}  // namespace platform::mci
