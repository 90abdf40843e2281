#include "platform/mci/PortAudioOutput.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>
#include <portaudio.h>

#include <algorithm>
#include <cstring>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

constexpr size_t kRingSamples = kSampleRate;            // one second of headroom
// Gathered before playing: the pump's 40 ms between deliveries plus 50 ms to spare for a
// pump that is late on a busy machine.
constexpr size_t kPrimeSamples = kSampleRate * 90 / 1000;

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

int Callback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
             PaStreamCallbackFlags, void* self) {
  static_cast<PortAudioOutput*>(self)->Drain(static_cast<int16_t*>(output), frames);
  return paContinue;
}

}  // namespace

PortAudioOutput::PortAudioOutput() : ring_(kRingSamples * kChannels) {}

std::unique_ptr<PortAudioOutput> PortAudioOutput::Create() {
  QuietSoundLibraries();
  if (Pa_Initialize() != paNoError) return nullptr;
  std::unique_ptr<PortAudioOutput> output(new PortAudioOutput);
  PaStream* stream = nullptr;
  if (Pa_GetDefaultOutputDevice() == paNoDevice ||
      Pa_OpenDefaultStream(&stream, 0, kChannels, paInt16, kSampleRate, paFramesPerBufferUnspecified,
                           Callback, output.get()) != paNoError) {
    Pa_Terminate();
    return nullptr;
  }
  output->stream_ = stream;
  if (Pa_StartStream(stream) != paNoError) return nullptr;  // the destructor closes it
  return output;
}

PortAudioOutput::~PortAudioOutput() {
  if (stream_) {
    Pa_StopStream(stream_);
    Pa_CloseStream(stream_);
  }
  Pa_Terminate();
}

void PortAudioOutput::Write(const int16_t* samples, size_t count) {
  size_t written = written_.load(std::memory_order_relaxed);
  size_t room = kRingSamples - (written - read_.load(std::memory_order_acquire));
  count = std::min(count, room);  // a card slower than the clock loses the excess
  for (size_t i = 0; i < count; ++i) {
    size_t at = (written + i) % kRingSamples * kChannels;
    ring_[at] = samples[2 * i];
    ring_[at + 1] = samples[2 * i + 1];
  }
  written_.store(written + count, std::memory_order_release);
}

void PortAudioOutput::Drain(int16_t* out, size_t count) {
  size_t read = read_.load(std::memory_order_relaxed);
  size_t waiting = written_.load(std::memory_order_acquire) - read;
  if (!primed_ && waiting >= kPrimeSamples) primed_ = true;
  size_t take = primed_ ? std::min(count, waiting) : 0;
  for (size_t i = 0; i < take; ++i) {
    size_t at = (read + i) % kRingSamples * kChannels;
    out[2 * i] = ring_[at];
    out[2 * i + 1] = ring_[at + 1];
  }
  std::memset(out + take * kChannels, 0, (count - take) * kChannels * sizeof(int16_t));
  if (take < count) primed_ = false;  // ran dry: gather again before going on
  read_.store(read + take, std::memory_order_release);
}

}  // namespace platform::mci
