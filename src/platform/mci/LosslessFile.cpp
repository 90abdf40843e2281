// SPDX-License-Identifier: GPL-3.0-or-later
// FFmpeg's demuxers and decoders, reached through dlopen: the headers give the types, the
// libraries of the same major versions give the functions.

#include "platform/mci/LosslessFile.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

#define TARVIK_STRINGIFY2(x) #x
#define TARVIK_STRINGIFY(x) TARVIK_STRINGIFY2(x)
constexpr const char* kAvutil = "libavutil.so." TARVIK_STRINGIFY(LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kAvcodec = "libavcodec.so." TARVIK_STRINGIFY(LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kAvformat = "libavformat.so." TARVIK_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);

// The codecs read here: lossless ones only, whose every sample is the ripped disc's.
constexpr std::array<AVCodecID, 5> kLosslessCodecs = {AV_CODEC_ID_WAVPACK, AV_CODEC_ID_APE, AV_CODEC_ID_TTA,
                                                      AV_CODEC_ID_TAK, AV_CODEC_ID_ALAC};

// The functions the reader calls, found in the libraries once, on the first file that needs them.
struct Ffmpeg {
#define TARVIK_AV(name) decltype(&::name) name = nullptr
  TARVIK_AV(av_log_set_level);
  TARVIK_AV(av_frame_alloc);
  TARVIK_AV(av_frame_free);
  TARVIK_AV(av_packet_alloc);
  TARVIK_AV(av_packet_free);
  TARVIK_AV(av_packet_unref);
  TARVIK_AV(avcodec_alloc_context3);
  TARVIK_AV(avcodec_free_context);
  TARVIK_AV(avcodec_parameters_to_context);
  TARVIK_AV(avcodec_open2);
  TARVIK_AV(avcodec_send_packet);
  TARVIK_AV(avcodec_receive_frame);
  TARVIK_AV(avcodec_flush_buffers);
  TARVIK_AV(avcodec_descriptor_get);
  TARVIK_AV(avformat_open_input);
  TARVIK_AV(avformat_find_stream_info);
  TARVIK_AV(avformat_close_input);
  TARVIK_AV(av_find_best_stream);
  TARVIK_AV(av_read_frame);
  TARVIK_AV(avformat_seek_file);
#undef TARVIK_AV
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = library ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
  return function != nullptr;
}

// Nothing when a library or a function is missing. The libraries stay loaded once found.
const Ffmpeg* LoadFfmpeg() {
  static const std::optional<Ffmpeg> loaded = []() -> std::optional<Ffmpeg> {
    void* avutil = ::dlopen(kAvutil, RTLD_NOW | RTLD_LOCAL);
    void* avcodec = ::dlopen(kAvcodec, RTLD_NOW | RTLD_LOCAL);
    void* avformat = ::dlopen(kAvformat, RTLD_NOW | RTLD_LOCAL);
    Ffmpeg f;
#define TARVIK_FIND(library, name) Find(library, #name, f.name)
    bool all = TARVIK_FIND(avutil, av_log_set_level) && TARVIK_FIND(avutil, av_frame_alloc) &&
               TARVIK_FIND(avutil, av_frame_free) && TARVIK_FIND(avcodec, av_packet_alloc) &&
               TARVIK_FIND(avcodec, av_packet_free) && TARVIK_FIND(avcodec, av_packet_unref) &&
               TARVIK_FIND(avcodec, avcodec_alloc_context3) && TARVIK_FIND(avcodec, avcodec_free_context) &&
               TARVIK_FIND(avcodec, avcodec_parameters_to_context) && TARVIK_FIND(avcodec, avcodec_open2) &&
               TARVIK_FIND(avcodec, avcodec_send_packet) && TARVIK_FIND(avcodec, avcodec_receive_frame) &&
               TARVIK_FIND(avcodec, avcodec_flush_buffers) && TARVIK_FIND(avcodec, avcodec_descriptor_get) &&
               TARVIK_FIND(avformat, avformat_open_input) &&
               TARVIK_FIND(avformat, avformat_find_stream_info) &&
               TARVIK_FIND(avformat, avformat_close_input) && TARVIK_FIND(avformat, av_find_best_stream) &&
               TARVIK_FIND(avformat, av_read_frame) && TARVIK_FIND(avformat, avformat_seek_file);
#undef TARVIK_FIND
    if (!all) return std::nullopt;
    // The libraries print their complaints on standard error; the player says what matters.
    f.av_log_set_level(AV_LOG_QUIET);
    return f;
  }();
  return loaded ? &*loaded : nullptr;
}

int16_t ToSample(const AVFrame& frame, int channel, int index) {
  auto format = static_cast<AVSampleFormat>(frame.format);
  const int channels = frame.ch_layout.nb_channels;
  bool planar = format == AV_SAMPLE_FMT_S16P || format == AV_SAMPLE_FMT_S32P || format == AV_SAMPLE_FMT_FLTP;
  const uint8_t* data = planar ? frame.extended_data[channel] : frame.extended_data[0];
  int at = planar ? index : index * channels + channel;
  switch (format) {
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const int16_t*>(data)[at];
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P:  // a deeper rip: its top 16 bits, as libsndfile gives them
      return static_cast<int16_t>(reinterpret_cast<const int32_t*>(data)[at] >> 16);
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP: {
      float value = std::clamp(reinterpret_cast<const float*>(data)[at], -1.0f, 1.0f);
      return static_cast<int16_t>(value * 32767.0f);
    }
    default: return 0;
  }
}

class LosslessAudioFile final : public AudioFile {
 public:
  LosslessAudioFile(const Ffmpeg& av, AVFormatContext* format, AVCodecContext* codec, int stream)
      : av_(av),
        format_(format),
        codec_(codec),
        stream_(stream),
        packet_(av.av_packet_alloc()),
        frame_(av.av_frame_alloc()) {
    const AVStream* s = format_->streams[stream_];
    timeBase_ = s->time_base;
    if (s->duration != AV_NOPTS_VALUE && s->duration > 0)
      samples_ = ToSamples(s->duration);
    else
      samples_ = CountSamples();
  }
  ~LosslessAudioFile() override {
    av_.av_frame_free(&frame_);
    av_.av_packet_free(&packet_);
    av_.avcodec_free_context(&codec_);
    av_.avformat_close_input(&format_);
  }
  bool Valid() const { return packet_ && frame_ && samples_ > 0; }
  uint64_t Samples() const override { return samples_; }

  bool Read(uint64_t at, size_t count, int16_t* out) override {
    std::memset(out, 0, count * kBytesPerSample);
    if (at >= samples_) return false;
    size_t done = 0;
    while (done < count) {
      const uint64_t wanted = at + done;
      const uint64_t bufferEnd = BufferEnd();
      if (wanted >= bufferFrom_ && wanted < bufferEnd) {
        size_t take = static_cast<size_t>(std::min<uint64_t>(count - done, bufferEnd - wanted));
        std::copy_n(buffer_.begin() + static_cast<long>((wanted - bufferFrom_) * kChannels), take * kChannels,
                    out + done * kChannels);
        done += take;
        continue;
      }
      // Decoding on from the buffer is the way to a sample shortly after it; anything else seeks.
      if (wanted < bufferFrom_ || wanted > bufferEnd + kSamplesDecodedRatherThanSought) {
        Seek(wanted);
        if (wanted < bufferFrom_ || wanted >= BufferEnd()) break;
      } else if (!DecodeNext()) {
        break;
      }
    }
    return done == count;
  }

 private:
  // Up to this far past the buffer, decoding on is quicker than a seek.
  static constexpr uint64_t kSamplesDecodedRatherThanSought = kSampleRate;

  uint64_t ToSamples(int64_t time) const {
    return static_cast<uint64_t>(static_cast<__int128>(time) * timeBase_.num * kSampleRate / timeBase_.den);
  }
  int64_t ToTime(uint64_t sample) const {
    return static_cast<int64_t>(static_cast<__int128>(sample) * timeBase_.den /
                                (int64_t{timeBase_.num} * kSampleRate));
  }

  // The next block of sound into the buffer, placed by its time stamp (or after the last).
  bool DecodeNext() {
    for (;;) {
      int got = av_.avcodec_receive_frame(codec_, frame_);
      if (got == 0) {
        uint64_t from = BufferEnd();
        stamped_ = frame_->best_effort_timestamp != AV_NOPTS_VALUE && frame_->best_effort_timestamp >= 0;
        if (stamped_) from = ToSamples(frame_->best_effort_timestamp);
        buffer_.resize(static_cast<size_t>(frame_->nb_samples) * kChannels);
        const int last = frame_->ch_layout.nb_channels - 1;
        for (int i = 0; i < frame_->nb_samples; ++i) {
          buffer_[static_cast<size_t>(i) * 2] = ToSample(*frame_, 0, i);
          buffer_[static_cast<size_t>(i) * 2 + 1] = ToSample(*frame_, last, i);
        }
        bufferFrom_ = from;
        return true;
      }
      if (got != AVERROR(EAGAIN)) return false;  // the end, or a fault
      int read = av_.av_read_frame(format_, packet_);
      if (read < 0) {
        if (draining_) return false;
        draining_ = true;
        av_.avcodec_send_packet(codec_, nullptr);
        continue;
      }
      if (packet_->stream_index == stream_) av_.avcodec_send_packet(codec_, packet_);
      av_.av_packet_unref(packet_);
    }
  }

  uint64_t BufferEnd() const { return bufferFrom_ + buffer_.size() / kChannels; }

  void Restart(int64_t time) {
    av_.avformat_seek_file(format_, stream_, INT64_MIN, time, time, 0);
    av_.avcodec_flush_buffers(codec_);
    draining_ = false;
    buffer_.clear();
    bufferFrom_ = 0;
  }

  // The buffer made to hold `sample`: a seek lands on a block at or before it, whose time stamp
  // says where; one that lands past it or says nothing starts again from the top.
  void Seek(uint64_t sample) {
    Restart(ToTime(sample));
    if (!DecodeNext() || !stamped_ || bufferFrom_ > sample) {
      Restart(0);
      if (!DecodeNext()) return;
    }
    while (BufferEnd() <= sample && DecodeNext()) {
    }
  }

  // A file that does not say its length is decoded once to the end to learn it.
  uint64_t CountSamples() {
    uint64_t end = 0;
    while (DecodeNext()) end = BufferEnd();
    Seek(0);
    return end;
  }

  const Ffmpeg& av_;
  AVFormatContext* format_;
  AVCodecContext* codec_;
  int stream_;
  AVPacket* packet_;
  AVFrame* frame_;
  AVRational timeBase_{1, static_cast<int>(kSampleRate)};
  uint64_t samples_ = 0;
  std::vector<int16_t> buffer_;  // the last block decoded, stereo
  uint64_t bufferFrom_ = 0;
  bool draining_ = false;
  bool stamped_ = false;  // the last block had a time stamp
};

}  // namespace

std::unique_ptr<AudioFile> OpenLosslessFile(const std::filesystem::path& path, std::string_view otherFormats,
                                            std::string& problem) {
  constexpr const char* kLosslessFormats = "Monkey's Audio, TTA, TAK, ALAC";
  const std::string unread = "cannot be read as audio: ";
  const std::string readable = std::string(otherFormats) + ", " + kLosslessFormats;
  const Ffmpeg* av = LoadFfmpeg();
  if (!av) {
    problem = unread + "it is in no format the player reads (" + std::string(otherFormats) +
              "; Monkey's Audio, TTA, TAK and ALAC files need FFmpeg's libraries " + kAvformat + " and " +
              kAvcodec + ", which are not installed)";
    return nullptr;
  }
  AVFormatContext* format = nullptr;
  const AVCodec* decoder = nullptr;
  int stream = -1;
  if (av->avformat_open_input(&format, path.c_str(), nullptr, nullptr) >= 0 &&
      av->avformat_find_stream_info(format, nullptr) >= 0)
    stream = av->av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &decoder, 0);
  if (stream < 0 || !decoder) {
    av->avformat_close_input(&format);
    problem = unread + "it is in no format the player reads (" + readable + ")";
    return nullptr;
  }
  const AVCodecParameters* parameters = format->streams[stream]->codecpar;
  if (std::find(kLosslessCodecs.begin(), kLosslessCodecs.end(), parameters->codec_id) ==
      kLosslessCodecs.end()) {
    const AVCodecDescriptor* descriptor = av->avcodec_descriptor_get(parameters->codec_id);
    problem = unread + "it holds " +
              (descriptor && descriptor->long_name ? descriptor->long_name : "sound in another format") +
              ", and the player reads " + readable;
    av->avformat_close_input(&format);
    return nullptr;
  }
  if (parameters->sample_rate != static_cast<int>(kSampleRate) || parameters->ch_layout.nb_channels < 1 ||
      parameters->ch_layout.nb_channels > 2) {
    av->avformat_close_input(&format);
    problem = "is not CD audio (44.1 kHz, mono or stereo)";
    return nullptr;
  }
  AVCodecContext* codec = av->avcodec_alloc_context3(decoder);
  if (!codec || av->avcodec_parameters_to_context(codec, parameters) < 0 ||
      av->avcodec_open2(codec, decoder, nullptr) < 0) {
    av->avcodec_free_context(&codec);
    av->avformat_close_input(&format);
    problem = unread + "its decoder cannot be started";
    return nullptr;
  }
  auto file = std::make_unique<LosslessAudioFile>(*av, format, codec, stream);
  if (!file->Valid()) {
    problem = unread + "it holds no sound";
    return nullptr;
  }
  return file;
}

}  // namespace platform::mci
