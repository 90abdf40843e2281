// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays through the sound system's default device. Samples wait in a queue that the card's
// own thread drains as it plays, so writing never waits for the card, and the card sets the
// pace: the pump keeps the queue full, and while the card is slow to start (a sound server
// may take a second or more before it asks for the first samples) or a busy machine makes
// the pump late, the samples wait instead of being lost. A stream that has stopped (the
// sound server went away) is opened again, and the queue plays on where it was.

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/mci/SampleQueue.h"
#include "platform/mci/SamplesInFlight.h"
#include "platform/mci/SoundOutput.h"

namespace platform::mci {

class PortAudioOutput final : public SoundOutput {
 public:
  // Nothing when there is no sound device to play on.
  static std::unique_ptr<PortAudioOutput> Create();
  ~PortAudioOutput() override;
  size_t Accepts(size_t dueByClock) override;
  void Write(const int16_t* samples, size_t count) override;
  size_t Queued() const override;
  size_t Discard() override;

  // The card's thread: fills `count` stereo samples, with silence where nothing waits and
  // while the stream settles; on the stream's clock it is `streamTime` now, and the first
  // of the samples is heard at `heardAt`.
  void Drain(int16_t* out, size_t count, double streamTime, double heardAt);

 private:
  PortAudioOutput();
  bool OpenStream();
  void CloseStream();
  SampleQueue queue_;
  // Held while the card takes from the queue and notes what it took, so that the samples on
  // their way are always counted once, in the queue or in flight.
  mutable std::mutex handing_;
  SamplesInFlight inFlight_;
  void* stream_ = nullptr;
  std::chrono::steady_clock::time_point lastOpen_;
  // Touched by the card's thread only, and reset while no stream runs.
  bool settled_ = false;
  std::optional<double> firstStreamTime_;
};

}  // namespace platform::mci
