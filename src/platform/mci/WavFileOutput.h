// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes what would be heard into a WAV file (44.1 kHz, 16-bit, stereo). The header is kept
// up to date after every write, so the file is whole whenever someone reads it.

#include <filesystem>
#include <memory>

#include "platform/mci/SoundOutput.h"

struct sf_private_tag;

namespace platform::mci {

class WavFileOutput final : public SoundOutput {
 public:
  // Nothing when the file cannot be created.
  static std::unique_ptr<WavFileOutput> Create(const std::filesystem::path& path);
  ~WavFileOutput() override;
  void Write(const int16_t* samples, size_t count) override;

 private:
  explicit WavFileOutput(sf_private_tag* file) : file_(file) {}
  sf_private_tag* file_;
};

}  // namespace platform::mci
