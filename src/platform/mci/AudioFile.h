// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio file a CUE sheet names: raw CD audio (BIN: 44.1 kHz 16-bit stereo, little-endian,
// or big-endian for the MOTOROLA type) or a sound file (WAV, FLAC, WavPack, ...).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace platform::mci {

class AudioFile {
 public:
  virtual ~AudioFile() = default;
  // Stereo samples in the file.
  virtual uint64_t Samples() const = 0;
  // Reads `count` stereo samples from sample `at`; what lies past the end stays silent.
  virtual bool Read(uint64_t at, size_t count, int16_t* out) = 0;
};

// A raw file (BIN) open for reading; the tracks that lie in it share it.
struct RawFile {
  RawFile(int fd, uint64_t bytes) : fd(fd), bytes(bytes) {}
  ~RawFile();
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;
  int fd;
  uint64_t bytes;
};

// Nothing, and problem set, when the file cannot be opened.
std::shared_ptr<const RawFile> OpenRawFile(const std::filesystem::path& path, std::string& problem);

// The sound of a raw file from byte `firstByte` on, in sectors of `sectorBytes` of which the
// first 2352 are sound (a CD+G sector carries 96 bytes of subcode after them).
std::unique_ptr<AudioFile> RawAudio(std::shared_ptr<const RawFile> file, bool bigEndian, uint64_t firstByte,
                                    uint32_t sectorBytes);

// A file libsndfile reads, or else a WavPack file (WavPackFile.h) or another lossless one
// FFmpeg reads (LosslessFile.h); nothing, and
// problem set, when it cannot be read or is not CD audio (44.1 kHz, one or two channels).
std::unique_ptr<AudioFile> OpenSoundFile(const std::filesystem::path& path, std::string& problem);

}  // namespace platform::mci
