// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/PulseOutput.h"

#include <errno.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

constexpr pa_sample_spec kCdAudio{PA_SAMPLE_S16LE, kSampleRate, kChannels};
// What the server keeps queued for the stream, and how much of it it asks for at a time: a
// CD player needs no low latency, and every request wakes the client and the server (a
// request of a quarter second costs both about a third less than one of an eighth). The
// server sets its sound device to play what is queued less two requests, halved: here an
// eighth of a second, all that still sounds after a pause or a stop flushes the rest. With
// requests too large for the queue, it sets the device's smallest latency and wakes two
// thousand times a second.
constexpr double kServerSeconds = 0.75;
constexpr double kRequestSeconds = 0.25;
constexpr size_t SamplesOf(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }
constexpr size_t kRequestSamples = SamplesOf(kRequestSeconds);
constexpr size_t kServerSamples = SamplesOf(kServerSeconds);
// Without music the stream is kept holding two requests' worth: after the next request's
// worth has played, what is left still covers what its sound device takes ahead.
constexpr size_t kKeptSamples = kRequestSamples * 2;
// What the pump keeps queued on our side: what the server asks for until the pump's next round
// (half a second), and as much again to ride out a pump half a second late on a busy machine.
// Only what waits here is taken back when a play ends early, so its size is never heard.
constexpr size_t kQueueSamples = kSampleRate;
// A server that has not answered a connection or a stream in this time is taken to be hung:
// the output goes silent and tries again in the background.
constexpr auto kAnswerWait = std::chrono::seconds(2);
// How long the start waits to learn whether a server is there at all, and how often it looks.
constexpr auto kFirstAnswerWait = std::chrono::milliseconds(50);
constexpr auto kFirstAnswerPoll = std::chrono::milliseconds(1);
// How long a pause or a stop waits for the server to say how much it played before it
// stopped: a server answers in a few milliseconds; one that does not answer in this time is
// taken to be hung, and its stream is let go.
constexpr auto kFlushAnswerWait = std::chrono::milliseconds(250);
// A server that is gone, or refused the stream, is asked again at most this often, and only
// while something plays.
constexpr auto kRetryInterval = std::chrono::seconds(1);

uint32_t BytesOf(double seconds) { return static_cast<uint32_t>(SamplesOf(seconds) * kBytesPerSample); }

class LoopLock {
 public:
  explicit LoopLock(pa_threaded_mainloop* loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
  ~LoopLock() { pa_threaded_mainloop_unlock(loop_); }
  LoopLock(const LoopLock&) = delete;
  LoopLock& operator=(const LoopLock&) = delete;

 private:
  pa_threaded_mainloop* loop_;
};

}  // namespace

std::unique_ptr<PulseOutput> PulseOutput::Create(std::function<void()> wake) {
  pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
  if (!loop) return nullptr;
  if (pa_threaded_mainloop_start(loop) < 0) {
    pa_threaded_mainloop_free(loop);
    return nullptr;
  }
  std::unique_ptr<PulseOutput> output(new PulseOutput(loop, std::move(wake)));
  {
    LoopLock lock(loop);
    output->Connect();
  }
  // Where no server runs, the refusal comes at once: the output is then silent from its first
  // sample on. A server that is slow to answer is not waited for here.
  const Clock::time_point until = Clock::now() + kFirstAnswerWait;
  while (Clock::now() < until) {
    {
      LoopLock lock(loop);
      if (output->contextLink_ != Link::Connecting) break;
    }
    std::this_thread::sleep_for(kFirstAnswerPoll);
  }
  return output;
}

PulseOutput::PulseOutput(pa_threaded_mainloop* loop, std::function<void()> wake)
    : loop_(loop), wake_(std::move(wake)), queue_(kQueueSamples) {}

PulseOutput::~PulseOutput() {
  // The library's thread only ever waits in poll, so it ends at once; closing the stream and
  // the connection then only closes a socket: a server that is stopped cannot hold the exit.
  pa_threaded_mainloop_stop(loop_);
  CloseStream();
  CloseContext();
  pa_threaded_mainloop_free(loop_);
}

void PulseOutput::Connect() {
  contextLink_ = Link::Connecting;
  contextSince_ = Clock::now();
  // Made on the library's thread: reading the client's configuration (and the display's
  // server property) is no work for the window's thread.
  pa_mainloop_api* api = pa_threaded_mainloop_get_api(loop_);
  api->defer_new(
      api,
      [](pa_mainloop_api* api, pa_defer_event* event, void* self) {
        api->defer_free(event);
        static_cast<PulseOutput*>(self)->ConnectOnLoop();
      },
      this);
}

void PulseOutput::ConnectOnLoop() {
  if (contextLink_ != Link::Connecting || context_) return;  // given up on meanwhile
  context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), program_invocation_short_name);
  if (!context_) {
    contextLink_ = Link::Down;
    return;
  }
  pa_context_set_state_callback(context_, ContextChanged, this);
  // A CD player never starts a sound server of its own.
  if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
    waitedOut_ = true;
    contextLink_ = Link::Down;
  }
}

void PulseOutput::ContextChanged(pa_context* context, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
      output->contextLink_ = Link::Up;
      output->wake_();
      break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
      // Refused (no server there): the next attempts play on silently. A connection that
      // was up and ended (the server restarted) is waited for again. The context is freed by
      // the next call from the player, never in its own callback.
      if (output->contextLink_ == Link::Connecting) output->waitedOut_ = true;
      output->contextLink_ = Link::Down;
      if (output->streamLink_ != Link::Down) output->streamLink_ = Link::Down;
      break;
    default: break;
  }
}

void PulseOutput::StreamChanged(pa_stream* stream, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
      output->streamLink_ = Link::Up;
      output->lastRequest_ = Clock::now();
      output->wake_();
      break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED: output->streamLink_ = Link::Down; break;
    default: break;
  }
}

void PulseOutput::OpenStream() {
  streamSince_ = Clock::now();
  stream_ = pa_stream_new(context_, "CD audio", &kCdAudio, nullptr);
  if (!stream_) return;
  streamLink_ = Link::Connecting;
  flowing_ = started_ = false;
  streamSamples_ = 0;
  {
    std::lock_guard lock(handing_);
    inFlight_.Clear();  // what the stream before had taken is gone with it
  }
  pa_stream_set_state_callback(stream_, StreamChanged, this);
  pa_stream_set_write_callback(stream_, Requested, this);
  pa_buffer_attr buffer{};
  buffer.maxlength = static_cast<uint32_t>(-1);
  buffer.tlength = BytesOf(kServerSeconds);
  // The stream is started by hand on its first music. Should it ever run dry, the server
  // waits for a request's worth instead of playing silence and dropping what comes late.
  buffer.prebuf = BytesOf(kRequestSeconds);
  buffer.minreq = BytesOf(kRequestSeconds);
  buffer.fragsize = static_cast<uint32_t>(-1);
  auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                                              PA_STREAM_ADJUST_LATENCY);
  if (pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
    streamLink_ = Link::Down;
}

void PulseOutput::CloseStream() {
  if (!stream_) return;
  pa_stream_set_state_callback(stream_, nullptr, nullptr);
  pa_stream_set_write_callback(stream_, nullptr, nullptr);
  pa_stream_disconnect(stream_);
  pa_stream_unref(stream_);
  stream_ = nullptr;
  streamLink_ = Link::Down;
  std::lock_guard lock(handing_);
  inFlight_.Clear();
}

void PulseOutput::CloseContext() {
  CloseStream();
  contextLink_ = Link::Down;
  if (!context_) return;
  pa_context_set_state_callback(context_, nullptr, nullptr);
  pa_context_disconnect(context_);
  pa_context_unref(context_);
  context_ = nullptr;
}

size_t PulseOutput::Silence(size_t dueByClock) {
  silent_ = true;
  return dueByClock;
}

size_t PulseOutput::Wait() {
  silent_ = false;
  return 0;
}

size_t PulseOutput::Accepts(size_t dueByClock) {
  LoopLock lock(loop_);
  const Clock::time_point now = Clock::now();
  if (contextLink_ == Link::Connecting && now - contextSince_ >= kAnswerWait) {
    waitedOut_ = true;  // a server that accepts and never answers
    CloseContext();
  }
  if (contextLink_ == Link::Down) {
    CloseContext();  // the server went away, or refused us
    if (now - contextSince_ < kRetryInterval) return Silence(dueByClock);
    Connect();
  }
  if (contextLink_ == Link::Connecting) return waitedOut_ ? Silence(dueByClock) : Wait();
  if (streamLink_ == Link::Down) {
    if (stream_) {
      CloseStream();  // refused, or ended by the server
      streamSince_ = now;
      waitedOut_ = true;
    }
    if (now - streamSince_ < kRetryInterval) return Silence(dueByClock);
    OpenStream();
  }
  if (streamLink_ == Link::Connecting) {
    if (now - streamSince_ >= kAnswerWait) waitedOut_ = true;
    return waitedOut_ ? Silence(dueByClock) : Wait();
  }
  if (flowing_ && now - lastRequest_ >= kAnswerWait) {
    // The server stopped asking for more (stopped, or hung): the music goes on silently, and
    // what waited for the server is dropped rather than heard late when it comes back.
    waitedOut_ = true;
    std::lock_guard hand(handing_);
    inFlight_.Clear();
    queue_.Discard();
    return Silence(dueByClock);
  }
  waitedOut_ = silent_ = false;
  if (started_ && !flowing_) {
    // The first round of music has been handed over whole: from now on the server's requests
    // take it, and the stream never runs dry.
    flowing_ = true;
    lastRequest_ = now;  // a stream that was starting has asked for little meanwhile
  }
  return queue_.Room();
}

void PulseOutput::Write(const int16_t* samples, size_t count) {
  if (silent_) return;
  queue_.Write(samples, count);
  // The first round of music of a stream goes to the server at once, as it is written, and the
  // stream starts on its first piece: waiting for the server's requests, or for the stream to
  // fill, would delay it, and a play shorter than what a stream starts on would never start.
  // After that the server's requests take the music from the queue, so that a write wakes no
  // thread.
  LoopLock lock(loop_);
  if (streamLink_ != Link::Up || flowing_) return;
  size_t room = pa_stream_writable_size(stream_);
  if (room > 0 && room != static_cast<size_t>(-1)) Feed(stream_, room, false);
  if (!started_ && streamSamples_ > 0) {
    if (pa_operation* operation = pa_stream_trigger(stream_, nullptr, nullptr)) pa_operation_unref(operation);
    started_ = true;
  }
}

double PulseOutput::Now() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

size_t PulseOutput::Queued() const {
  std::lock_guard lock(handing_);
  return queue_.Queued() + inFlight_.Unheard(Now());
}

size_t PulseOutput::Discard() {
  size_t unplayed = 0;
  {
    std::lock_guard lock(handing_);
    unplayed = queue_.Discard();  // first, so that nothing more of it reaches the server
  }
  unplayed += TakeBackFromServer();
  std::lock_guard lock(handing_);
  inFlight_.Clear();
  return unplayed;
}

size_t PulseOutput::TakeBackFromServer() {
  {
    LoopLock lock(loop_);
    if (!stream_ || streamLink_ != Link::Up || streamSamples_ == 0) return 0;
    // The flush drops what the server holds and has not given its sound device; what the
    // device has is heard to its end (a fraction of the server's queue), and the timing that
    // follows says how much of the stream that was. The stream flows on with silence, so that
    // it meets no underrun.
    flushAnswered_ = false;
    playedBeforeFlush_.reset();
    pa_operation* operations[] = {pa_stream_flush(stream_, nullptr, nullptr),
                                  pa_stream_update_timing_info(stream_, Flushed, this)};
    for (pa_operation* operation : operations)
      if (operation) pa_operation_unref(operation);
  }
  const Clock::time_point until = Clock::now() + kFlushAnswerWait;
  for (;;) {
    {
      LoopLock lock(loop_);
      if (flushAnswered_ || streamLink_ != Link::Up || Clock::now() >= until) {
        if (!playedBeforeFlush_) {
          // No answer: what the server took counts as heard, and a stream that may hold more
          // is let go; the next play opens another.
          if (!flushAnswered_) CloseStream();
          return 0;
        }
        streamSamples_ = *playedBeforeFlush_;  // the flush put the stream's end there
        std::lock_guard hand(handing_);
        return inFlight_.UnplayedAfter(*playedBeforeFlush_);
      }
    }
    std::this_thread::sleep_for(kFirstAnswerPoll);
  }
}

void PulseOutput::Flushed(pa_stream* stream, int success, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  output->flushAnswered_ = true;
  const pa_timing_info* timing = success ? pa_stream_get_timing_info(stream) : nullptr;
  if (timing && !timing->read_index_corrupt && timing->read_index >= 0)
    output->playedBeforeFlush_ = static_cast<uint64_t>(timing->read_index) / kBytesPerSample;
}

void PulseOutput::Requested(pa_stream* stream, size_t bytes, void* self) {
  auto* output = static_cast<PulseOutput*>(self);
  output->lastRequest_ = Clock::now();
  // Once the stream plays, it never runs dry while it is open: what the queue lacks is sent as
  // silence, so the server never meets an underrun, whose recovery could drop the music that
  // follows. Before, nothing is sent: silence first would delay the music.
  output->Feed(stream, bytes, output->flowing_);
}

void PulseOutput::Feed(pa_stream* stream, size_t bytes, bool padWithSilence) {
  size_t count = bytes / kBytesPerSample;
  const size_t queued = queue_.Queued();
  if (!padWithSilence) {
    count = std::min(count, queued);
  } else if (queued < count) {
    // Silence only as much as keeps the stream from running dry before the next request:
    // music that comes after it (a play after a pause or a stop) is heard after that little
    // silence, not after a full server's worth.
    const size_t held = kServerSamples - std::min(kServerSamples, count);
    count = std::max(queued, kKeptSamples - std::min(kKeptSamples, held));
  }
  if (count == 0) return;
  bytes = count * kBytesPerSample;
  void* buffer = nullptr;
  if (pa_stream_begin_write(stream, &buffer, &bytes) < 0 || !buffer) return;
  auto* out = static_cast<int16_t*>(buffer);
  count = bytes / kBytesPerSample;
  // The first of these samples is heard once everything the server holds now has played.
  pa_usec_t latency = 0;
  int negative = 0;
  if (pa_stream_get_latency(stream, &latency, &negative) < 0 || negative) latency = 0;
  {
    std::lock_guard lock(handing_);
    size_t taken = queue_.Take(out, count);
    inFlight_.Handed(Now() + static_cast<double>(latency) / PA_USEC_PER_SEC, taken, streamSamples_);
    streamSamples_ += count;
    std::memset(out + taken * kChannels, 0, (count - taken) * kBytesPerSample);
  }
  pa_stream_write(stream, out, count * kBytesPerSample, nullptr, 0, PA_SEEK_RELATIVE);
}

void PulseOutput::Rest() {
  // Nothing plays: a stream the server keeps would cost it and us wake-ups for nothing. The
  // connection stays, so that the next play has a stream again at once.
  LoopLock lock(loop_);
  CloseStream();
  streamSince_ = {};
  waitedOut_ = false;
}

}  // namespace platform::mci
