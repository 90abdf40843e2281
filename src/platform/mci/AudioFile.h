#pragma once
// An audio file a CUE sheet names: raw CD audio (BIN: 44.1 kHz 16-bit stereo, little-endian,
// or big-endian for the MOTOROLA type) or a file libsndfile reads (WAV, FLAC, AIFF, ...).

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

// Opens the file as the FILE line's type word says; nothing, and problem set, when it
// cannot be read or is not CD audio (44.1 kHz, one or two channels).
std::unique_ptr<AudioFile> OpenAudioFile(const std::filesystem::path& path, const std::string& type,
                                         std::string& problem);

}  // namespace platform::mci
