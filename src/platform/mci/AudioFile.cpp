// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/AudioFile.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/mci/DiscToc.h"
#include "platform/mci/FileKind.h"
#include "platform/mci/LosslessFile.h"
#include "platform/mci/WavPackFile.h"

namespace platform::mci {
namespace {

// The formats libsndfile and WavPack's library read that rips come in, for a refusal that
// lists what the player reads.
constexpr const char* kSndfileFormatNames = "WAV, FLAC, AIFF, Ogg Vorbis, Opus, MP3, WavPack";

class RawSectorAudio final : public AudioFile {
 public:
  RawSectorAudio(std::shared_ptr<const RawFile> file, bool bigEndian, uint64_t firstByte,
                 uint32_t sectorBytes)
      : file_(std::move(file)), bigEndian_(bigEndian), firstByte_(firstByte), sectorBytes_(sectorBytes) {
    uint64_t bytes = file_->bytes > firstByte_ ? file_->bytes - firstByte_ : 0;
    uint64_t lastSector = std::min<uint64_t>(bytes % sectorBytes_, kAudioSectorBytes);
    samples_ = bytes / sectorBytes_ * kSamplesPerFrame + lastSector / kBytesPerSample;
  }
  uint64_t Samples() const override { return samples_; }
  bool Read(uint64_t at, size_t count, int16_t* out) override {
    std::memset(out, 0, count * kBytesPerSample);
    if (at >= samples_) return false;
    size_t wanted = static_cast<size_t>(std::min<uint64_t>(count, samples_ - at));
    bool complete = wanted == count;
    // A sector's sound is contiguous; with subcode between sectors it is read a sector at a time.
    for (size_t done = 0; done < wanted;) {
      uint64_t sample = at + done;
      size_t take = sectorBytes_ == kAudioSectorBytes
                        ? wanted - done
                        : std::min<size_t>(wanted - done, kSamplesPerFrame - sample % kSamplesPerFrame);
      uint64_t byte =
          firstByte_ + sample / kSamplesPerFrame * sectorBytes_ + sample % kSamplesPerFrame * kBytesPerSample;
      ssize_t got =
          ::pread(file_->fd, out + done * kChannels, take * kBytesPerSample, static_cast<off_t>(byte));
      if (got < 0) return false;
      if (bigEndian_) {
        auto* bytes = reinterpret_cast<unsigned char*>(out + done * kChannels);
        for (ssize_t i = 0; i + 1 < got; i += 2) std::swap(bytes[i], bytes[i + 1]);
      }
      if (static_cast<size_t>(got) != take * kBytesPerSample) return false;
      done += take;
    }
    return complete;
  }

 private:
  std::shared_ptr<const RawFile> file_;
  bool bigEndian_;
  uint64_t firstByte_;
  uint32_t sectorBytes_;
  uint64_t samples_ = 0;
};

class SndAudioFile final : public AudioFile {
 public:
  SndAudioFile(SNDFILE* file, const SF_INFO& info) : file_(file), info_(info) {}
  ~SndAudioFile() override { sf_close(file_); }
  uint64_t Samples() const override { return static_cast<uint64_t>(info_.frames); }
  bool Read(uint64_t at, size_t count, int16_t* out) override {
    size_t got = at < Samples() ? ReadFrom(at, count, out) : 0;
    std::memset(out + got * kChannels, 0, (count - got) * kBytesPerSample);
    return got == count;
  }

 private:
  // The samples read from `at` on into out, how many.
  size_t ReadFrom(uint64_t at, size_t count, int16_t* out) {
    if (at != next_ && sf_seek(file_, static_cast<sf_count_t>(at), SEEK_SET) < 0) return 0;
    // A stereo file's samples are laid out as the player's: they are read in place.
    int16_t* read = out;
    if (info_.channels != static_cast<int>(kChannels)) {
      buffer_.resize(count);
      read = buffer_.data();
    }
    sf_count_t got = std::max<sf_count_t>(0, sf_readf_short(file_, read, static_cast<sf_count_t>(count)));
    next_ = at + static_cast<uint64_t>(got);
    if (read != out)  // mono: the one channel heard on both sides
      for (sf_count_t i = 0; i < got; ++i) out[2 * i] = out[2 * i + 1] = buffer_[static_cast<size_t>(i)];
    return static_cast<size_t>(got);
  }

  SNDFILE* file_;
  SF_INFO info_;
  uint64_t next_ = 0;
  std::vector<int16_t> buffer_;
};

}  // namespace

RawFile::~RawFile() { ::close(fd); }

std::shared_ptr<const RawFile> OpenRawFile(const std::filesystem::path& path, std::string& problem) {
  const std::string name = "\"" + path.string() + "\"";
  if (auto notFile = NotAFile(path, "a disc image file")) {
    problem = "the file " + name + " " + *notFile;
    return nullptr;
  }
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0) {
    problem = "the file " + name + " cannot be opened: " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return nullptr;
  }
  return std::make_shared<RawFile>(fd, static_cast<uint64_t>(info.st_size));
}

std::unique_ptr<AudioFile> RawAudio(std::shared_ptr<const RawFile> file, bool bigEndian, uint64_t firstByte,
                                    uint32_t sectorBytes) {
  return std::make_unique<RawSectorAudio>(std::move(file), bigEndian, firstByte, sectorBytes);
}

std::unique_ptr<AudioFile> OpenSoundFile(const std::filesystem::path& path, std::string& problem) {
  const std::string name = "\"" + path.string() + "\"";
  if (auto notFile = NotAFile(path, "an audio file")) {
    problem = "the file " + name + " " + *notFile;
    return nullptr;
  }
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    std::string why;
    if (auto wavPack = OpenWavPackFile(path, why)) return wavPack;
    if (why.empty())
      if (auto lossless = OpenLosslessFile(path, kSndfileFormatNames, why)) return lossless;
    problem = "the file " + name + " " + why;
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
