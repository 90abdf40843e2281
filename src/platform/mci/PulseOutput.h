// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays through the desktop's sound server with the server's own client library (libpulse:
// PulseAudio, and PipeWire, which serves the same protocol). Nothing here ever waits for the
// server: the connection and the stream are made by the library's one thread, and every call
// the player's threads make only hands over to it. While there is no stream to play on (the
// server is missing, does not answer, or refuses the stream) the output is silent at the pace
// of the clock, and it plays again as soon as a stream comes; a stream just asked for is
// waited for a little, so that a server that answers at once loses nothing. The server sets
// the pace: the pump keeps a queue full that the library's thread drains as the server asks
// for more, and the position is what the server has played (the samples still on their way
// are counted from the latency it reports).

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/mci/SampleQueue.h"
#include "platform/mci/SamplesInFlight.h"
#include "platform/mci/SoundOutput.h"

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace platform::mci {

class PulseOutput final : public SoundOutput {
 public:
  // Starts connecting to the server in the background; `wake` is called (on the library's
  // thread) when a stream becomes ready to take samples. Nothing when the library cannot run.
  static std::unique_ptr<PulseOutput> Create(std::function<void()> wake);
  ~PulseOutput() override;
  size_t Accepts(size_t dueByClock) override;
  void Write(const int16_t* samples, size_t count) override;
  bool HearsNothing() const override { return silent_; }
  bool NeverHears() const override { return false; }
  size_t Queued() const override;
  size_t Discard() override;
  void Rest() override;

 private:
  using Clock = std::chrono::steady_clock;
  enum class Link { Down, Connecting, Up };

  PulseOutput(pa_threaded_mainloop* loop, std::function<void()> wake);
  // These run with the library's lock held.
  void Connect();
  void ConnectOnLoop();
  void OpenStream();
  void CloseStream();
  void CloseContext();
  size_t Silence(size_t dueByClock);
  // Stops the server's playing at once and has it forget what it has not played: the music
  // of that goes back to the device, which goes on from the last sample heard.
  size_t TakeBackFromServer();
  size_t Wait();
  // Sends the stream up to `bytes` from the queue, and, if asked, silence for what it lacks
  // to hold enough to play until the server's next request.
  void Feed(pa_stream* stream, size_t bytes, bool padWithSilence);
  static double Now();
  static void ContextChanged(pa_context* context, void* self);
  static void StreamChanged(pa_stream* stream, void* self);
  static void Requested(pa_stream* stream, size_t bytes, void* self);
  static void Flushed(pa_stream* stream, int success, void* self);

  pa_threaded_mainloop* loop_;
  std::function<void()> wake_;
  pa_context* context_ = nullptr;
  Link contextLink_ = Link::Down;
  Clock::time_point contextSince_;
  pa_stream* stream_ = nullptr;
  Link streamLink_ = Link::Down;
  Clock::time_point streamSince_;
  Clock::time_point lastRequest_;  // when the server last asked for samples
  // A wait for the server ran out: until a stream plays again, the output is silent at once
  // instead of holding the position at every new attempt.
  bool waitedOut_ = false;
  bool silent_ = true;
  bool started_ = false;  // the stream has its first music and was started on it
  // The first round of music was handed over: from now on the stream never runs dry.
  bool flowing_ = false;
  uint64_t streamSamples_ = 0;  // written to the stream: where the next sample lies in it
  // After a flush: how many samples of the stream the server played, once it has said so.
  std::optional<uint64_t> playedBeforeFlush_;
  bool flushAnswered_ = false;
  SampleQueue queue_;
  // Held while the library's thread takes from the queue and notes what it took, so that the
  // samples on their way are always counted once, in the queue or in flight.
  mutable std::mutex handing_;
  SamplesInFlight inFlight_;
};

}  // namespace platform::mci
