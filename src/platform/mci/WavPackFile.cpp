// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/WavPackFile.h"

#include <wavpack/wavpack.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

constexpr size_t kErrorBytes = 80;  // the library's own limit for its error text
constexpr int kBitsKept = 16;       // a deeper file gives its top 16 bits, as libsndfile does

class WavPackAudioFile final : public AudioFile {
 public:
  explicit WavPackAudioFile(WavpackContext* context)
      : context_(context),
        channels_(WavpackGetReducedChannels(context)),
        shift_(std::max(0, WavpackGetBitsPerSample(context) - kBitsKept)),
        samples_(static_cast<uint64_t>(std::max<int64_t>(0, WavpackGetNumSamples64(context)))) {}
  ~WavPackAudioFile() override { WavpackCloseFile(context_); }
  uint64_t Samples() const override { return samples_; }

  bool Read(uint64_t at, size_t count, int16_t* out) override {
    std::memset(out, 0, count * kBytesPerSample);
    if (at >= samples_) return false;
    if (at != next_ && !WavpackSeekSample64(context_, static_cast<int64_t>(at))) {
      next_ = samples_;  // the library must seek again before it reads on
      return false;
    }
    buffer_.resize(count * static_cast<size_t>(channels_));
    uint32_t got = WavpackUnpackSamples(context_, buffer_.data(), static_cast<uint32_t>(count));
    next_ = at + got;
    for (uint32_t i = 0; i < got; ++i) {
      out[2 * i] = static_cast<int16_t>(buffer_[i * static_cast<size_t>(channels_)] >> shift_);
      out[2 * i + 1] =
          static_cast<int16_t>(buffer_[i * static_cast<size_t>(channels_) + channels_ - 1] >> shift_);
    }
    return got == count;
  }

 private:
  WavpackContext* context_;
  int channels_;
  int shift_;
  uint64_t samples_;
  uint64_t next_ = 0;
  std::vector<int32_t> buffer_;
};

}  // namespace

std::unique_ptr<AudioFile> OpenWavPackFile(const std::filesystem::path& path, std::string& problem) {
  char error[kErrorBytes] = {};
  WavpackContext* context = WavpackOpenFileInput(path.c_str(), error, OPEN_WVC | OPEN_2CH_MAX, 0);
  if (!context) return nullptr;  // no WavPack file: another reader may know it
  const int channels = WavpackGetReducedChannels(context);
  if (WavpackGetSampleRate(context) != kSampleRate || channels < 1 || channels > 2) {
    WavpackCloseFile(context);
    problem = "is not CD audio (44.1 kHz, mono or stereo)";
    return nullptr;
  }
  if (WavpackGetMode(context) & MODE_FLOAT) {
    WavpackCloseFile(context);
    return nullptr;  // floating-point samples: FFmpeg's decoder converts them
  }
  return std::make_unique<WavPackAudioFile>(context);
}

}  // namespace platform::mci
