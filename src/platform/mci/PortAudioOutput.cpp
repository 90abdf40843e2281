// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/PortAudioOutput.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <portaudio.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

// What the pump keeps queued: the card's next buffer, and as much again to ride out a pump a
// quarter of a second late on a busy machine.
constexpr size_t kQueueSamples = kSampleRate / 2;
// A stream that stopped is opened again at most this often, so a sound server that is gone
// for good costs one attempt a second.
constexpr auto kReopenInterval = std::chrono::seconds(1);
// A stream just opened plays silence until it has played this long in its own time. Its
// first buffers go out in one burst, and a sound server may then take a second or more
// before it asks for more, or start a stream by dropping what it was first given: music
// handed over before then could be lost.
constexpr double kSettleSeconds = 0.2;
// The card's thread wakes once for this many samples, and the sound system buffers twice
// that: a CD player needs no low latency, and every wake-up costs a trip through the sound
// server's client (at 10 ms a buffer, the default, that was most of the player's CPU).
constexpr unsigned long kFramesPerCallback = kSampleRate / 5;
constexpr double kStreamLatencySeconds = 0.4;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
void IgnoreJackMessage(const char*) {}

// Without a sound card the ALSA and JACK back ends print dozens of lines while probing;
// they are of no use to a user of a CD player.
void QuietSoundLibraries() {
  snd_lib_error_set_handler(IgnoreAlsaError);
  using Setter = void (*)(void (*)(const char*));
  for (const char* name : {"jack_set_error_function", "jack_set_info_function"})
    if (auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, name))) set(IgnoreJackMessage);
}

int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo* time,
             PaStreamCallbackFlags, void* self) {
  // A back end that does not know when its buffers are heard gives 0: then now will do.
  double heardAt = time->outputBufferDacTime > 0 ? time->outputBufferDacTime : time->currentTime;
  static_cast<PortAudioOutput*>(self)->Drain(static_cast<int16_t*>(output), frames, time->currentTime,
                                             heardAt);
  return paContinue;
}

}  // namespace

PortAudioOutput::PortAudioOutput() : queue_(kQueueSamples) {}

std::unique_ptr<PortAudioOutput> PortAudioOutput::Create() {
  QuietSoundLibraries();
  if (Pa_Initialize() != paNoError) return nullptr;
  std::unique_ptr<PortAudioOutput> output(new PortAudioOutput);
  if (!output->OpenStream()) return nullptr;  // the destructor ends PortAudio
  return output;
}

PortAudioOutput::~PortAudioOutput() {
  CloseStream();
  Pa_Terminate();
}

bool PortAudioOutput::OpenStream() {
  lastOpen_ = std::chrono::steady_clock::now();
  PaStream* stream = nullptr;
  settled_ = false;
  firstStreamTime_.reset();
  inFlight_.Clear();  // what the stream before had taken is gone with it
  PaStreamParameters parameters{};
  parameters.device = Pa_GetDefaultOutputDevice();
  if (parameters.device == paNoDevice) return false;
  parameters.channelCount = kChannels;
  parameters.sampleFormat = paInt16;
  parameters.suggestedLatency = kStreamLatencySeconds;
  if (Pa_OpenStream(&stream, nullptr, &parameters, kSampleRate, kFramesPerCallback, paNoFlag, Callback,
                    this) != paNoError)
    return false;
  stream_ = stream;
  if (Pa_StartStream(stream) == paNoError) return true;
  CloseStream();
  return false;
}

void PortAudioOutput::CloseStream() {
  if (!stream_) return;
  Pa_AbortStream(stream_);
  Pa_CloseStream(stream_);
  stream_ = nullptr;
}

size_t PortAudioOutput::Accepts(size_t) {
  if ((!stream_ || Pa_IsStreamActive(stream_) != 1) &&
      std::chrono::steady_clock::now() - lastOpen_ >= kReopenInterval) {
    CloseStream();
    OpenStream();
  }
  return queue_.Room();
}

void PortAudioOutput::Write(const int16_t* samples, size_t count) { queue_.Write(samples, count); }

size_t PortAudioOutput::Queued() const {
  std::lock_guard lock(handing_);
  return queue_.Queued() + (stream_ ? inFlight_.Unheard(Pa_GetStreamTime(stream_)) : 0);
}

size_t PortAudioOutput::Discard() {
  std::lock_guard lock(handing_);
  // What the card has taken is heard to its end: it ends the play that is taken back, and the
  // next play's position starts where that play's does.
  inFlight_.Clear();
  return queue_.Discard();
}

void PortAudioOutput::Drain(int16_t* out, size_t count, double streamTime, double heardAt) {
  if (!firstStreamTime_) firstStreamTime_ = streamTime;
  settled_ = settled_ || streamTime - *firstStreamTime_ >= kSettleSeconds;
  std::lock_guard lock(handing_);
  size_t taken = settled_ ? queue_.Take(out, count) : 0;
  inFlight_.Handed(heardAt, taken);
  std::memset(out + taken * kChannels, 0, (count - taken) * kBytesPerSample);
}

}  // namespace platform::mci
