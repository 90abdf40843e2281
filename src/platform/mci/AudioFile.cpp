#include "platform/mci/AudioFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/mci/DiscToc.h"

namespace platform::mci {
namespace {

constexpr size_t kBytesPerSample = 2 * kChannels;

class RawAudioFile final : public AudioFile {
 public:
  RawAudioFile(int fd, uint64_t bytes, bool bigEndian) : fd_(fd), samples_(bytes / kBytesPerSample), bigEndian_(bigEndian) {}
  ~RawAudioFile() override { ::close(fd_); }
  uint64_t Samples() const override { return samples_; }
  bool Read(uint64_t at, size_t count, int16_t* out) override {
    std::memset(out, 0, count * kBytesPerSample);
    if (at >= samples_) return false;
    size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, samples_ - at)) * kBytesPerSample;
    ssize_t got = ::pread(fd_, out, wanted, static_cast<off_t>(at * kBytesPerSample));
    if (got < 0) return false;
    if (bigEndian_) {
      auto* bytes = reinterpret_cast<unsigned char*>(out);
      for (ssize_t i = 0; i + 1 < got; i += 2) std::swap(bytes[i], bytes[i + 1]);
    }
    return static_cast<size_t>(got) == count * kBytesPerSample;
  }

 private:
  int fd_;
  uint64_t samples_;
  bool bigEndian_;
};

class SndAudioFile final : public AudioFile {
 public:
  SndAudioFile(SNDFILE* file, const SF_INFO& info) : file_(file), info_(info) {}
  ~SndAudioFile() override { sf_close(file_); }
  uint64_t Samples() const override { return static_cast<uint64_t>(info_.frames); }
  bool Read(uint64_t at, size_t count, int16_t* out) override {
    std::memset(out, 0, count * kBytesPerSample);
    if (at >= Samples()) return false;
    if (at != next_ && sf_seek(file_, static_cast<sf_count_t>(at), SEEK_SET) < 0) return false;
    buffer_.resize(count * static_cast<size_t>(info_.channels));
    sf_count_t got = sf_readf_short(file_, buffer_.data(), static_cast<sf_count_t>(count));
    next_ = at + static_cast<uint64_t>(std::max<sf_count_t>(got, 0));
    for (sf_count_t i = 0; i < got; ++i) {
      out[2 * i] = buffer_[static_cast<size_t>(i * info_.channels)];
      out[2 * i + 1] = buffer_[static_cast<size_t>(i * info_.channels + info_.channels - 1)];
    }
    return static_cast<size_t>(got) == count;
  }

 private:
  SNDFILE* file_;
  SF_INFO info_;
  uint64_t next_ = 0;
  std::vector<int16_t> buffer_;
};

}  // namespace

std::unique_ptr<AudioFile> OpenAudioFile(const std::filesystem::path& path, const std::string& type,
                                         std::string& problem) {
  const std::string name = "\"" + path.string() + "\"";
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    problem = "the file " + name + " does not exist";
    return nullptr;
  }
  if (type == "BINARY" || type == "MOTOROLA") {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      problem = "the file " + name + " cannot be opened: " + std::strerror(errno);
      return nullptr;
    }
    uint64_t bytes = std::filesystem::file_size(path, error);
    return std::make_unique<RawAudioFile>(fd, error ? 0 : bytes, type == "MOTOROLA");
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    problem = "the file " + name + " cannot be read as audio: " + sf_strerror(nullptr);
    return nullptr;
  }
  if (info.samplerate != static_cast<int>(kSampleRate) || info.channels < 1 || info.channels > 2) {
    sf_close(file);
    problem = "the file " + name + " is not CD audio (44.1 kHz, mono or stereo)";
    return nullptr;
  }
  return std::make_unique<SndAudioFile>(file, info);
}

}  // namespace platform::mci
