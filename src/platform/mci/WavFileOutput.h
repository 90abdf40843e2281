// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes what would be heard into a WAV file (44.1 kHz, 16-bit, stereo). The header is kept
// up to date after every write, so the file is whole whenever someone reads it.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/mci/SoundOutput.h"

struct sf_private_tag;

namespace platform::mci {

class WavFileOutput final : public SoundOutput {
 public:
  // Nothing when the file cannot be written, and `problem` says why. Only a regular file of
  // our own is written, never one reached through a link or another user's, nor anything
  // else (a named pipe would hold the player until someone reads it); a new file is made
  // readable by all (0644) whatever the umask, as the settings files are.
  static std::unique_ptr<WavFileOutput> Create(const std::filesystem::path& path, std::string& problem);
  ~WavFileOutput() override;
  void Write(const int16_t* samples, size_t count) override;

 private:
  WavFileOutput(sf_private_tag* file, int fd) : file_(file), fd_(fd) {}
  sf_private_tag* file_;
  int fd_;  // ours to close, after the file's last header is written
};

}  // namespace platform::mci
