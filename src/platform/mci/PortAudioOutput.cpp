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

// What the pump keeps queued: enough to ride out a pump a quarter of a second late on a busy
// machine, and little enough that a change of volume is heard within a third of a second.
constexpr size_t kQueueSamples = kSampleRate * 300 / 1000;
// A stream that stopped is opened again at most this often, so a sound server that is gone
// for good costs one attempt a second.
constexpr auto kReopenInterval = std::chrono::seconds(1);
// A stream just opened plays silence until it has played this long in its own time. Its
// first buffers go out in one burst, and a sound server may then take a second or more
// before it asks for more, or start a stream by dropping what it was first given: music
// handed over before then could be lost.
constexpr double kSettleSeconds = 0.2;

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
  static_cast<PortAudioOutput*>(self)->Drain(static_cast<int16_t*>(output), frames, time->currentTime);
  return paContinue;
}

}  // namespace

PortAudioOutput::PortAudioOutput() : queue_(kQueueSamples) {}

std::unique_ptr<PortAudioOutput> PortAudioOutput::Create() {
  QuietSoundLibraries();
  if (Pa_Initialize() != paNoError) return nullptr;
  std::unique_ptr<PortAudioOutput> output(new PortAudioOutput);
  if (Pa_GetDefaultOutputDevice() == paNoDevice || !output->OpenStream()) return nullptr;  // the destructor ends PortAudio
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
  if (Pa_OpenDefaultStream(&stream, 0, kChannels, paInt16, kSampleRate, paFramesPerBufferUnspecified, Callback,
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

void PortAudioOutput::Drain(int16_t* out, size_t count, double streamTime) {
  if (!firstStreamTime_) firstStreamTime_ = streamTime;
  settled_ = settled_ || streamTime - *firstStreamTime_ >= kSettleSeconds;
  size_t taken = settled_ ? queue_.Take(out, count) : 0;
  std::memset(out + taken * kChannels, 0, (count - taken) * kChannels * sizeof(int16_t));
}

}  // namespace platform::mci
