// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio of the disc images the media tests make, and reading back what was heard.

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

namespace tarvik::testing {

inline constexpr size_t kFrame = 588;  // stereo samples in 1/75 second

// Audio no two samples of which are alike, so a sample out of place shows.
inline std::vector<int16_t> Pattern(size_t samples, int seed) {
  std::vector<int16_t> audio(samples * 2);
  uint32_t state = static_cast<uint32_t>(seed) * 2654435761u + 1;
  for (int16_t& value : audio) {
    state = state * 1103515245u + 12345u;
    value = static_cast<int16_t>(state >> 16);
  }
  return audio;
}

// A tone with a little noise on it: audio that any tool takes for little-endian music, and
// whose samples still differ from one frame to the next.
inline std::vector<int16_t> Tone(size_t samples, int seed) {
  std::vector<int16_t> audio = Pattern(samples, seed);
  constexpr int kNoiseSpan = 64;
  for (size_t i = 0; i < audio.size(); ++i) {
    double hertz = 220.0 + 55.0 * seed + (i % 2) * 110.0;
    double wave = 12000.0 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i / 2) / 44100.0);
    audio[i] = static_cast<int16_t>(wave + audio[i] % kNoiseSpan);
  }
  return audio;
}

inline void WriteRaw(const std::filesystem::path& path, const std::vector<int16_t>& audio, bool bigEndian) {
  std::ofstream out(path, std::ios::binary);
  for (int16_t value : audio) {
    auto bits = static_cast<uint16_t>(value);
    char bytes[2] = {static_cast<char>(bits & 0xFF), static_cast<char>(bits >> 8)};
    if (bigEndian) std::swap(bytes[0], bytes[1]);
    out.write(bytes, 2);
  }
}

inline std::vector<int16_t> ReadRaw(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<int16_t> audio;
  char bytes[2];
  while (in.read(bytes, 2))
    audio.push_back(
        static_cast<int16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8)));
  return audio;
}

inline std::vector<int16_t> ReadWav(const std::filesystem::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return {};
  std::vector<int16_t> audio(static_cast<size_t>(info.frames) * 2);
  sf_readf_short(file, audio.data(), info.frames);
  sf_close(file);
  return audio;
}

inline std::vector<int16_t> Slice(const std::vector<int16_t>& audio, size_t fromFrame, size_t toFrame) {
  return {audio.begin() + static_cast<long>(fromFrame * kFrame * 2),
          audio.begin() + static_cast<long>(toFrame * kFrame * 2)};
}

}  // namespace tarvik::testing
