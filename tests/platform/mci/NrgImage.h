// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nero images (.nrg) of audio tracks, as libcdio reads them: the tracks' raw audio one after
// another, then the footer's chunks, big-endian: "ETNF" with one entry per track (its byte
// offset, its length in bytes, mode 7 for audio, its first sector, a reserved word), "SINF"
// with the session's track count, "END!", and last the 12 bytes that find them: a reserved
// word, "NERO" and the offset of the first chunk.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mci/TestAudio.h"

namespace tarvik::testing {

inline void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void PutChunk(std::string& out, const char* id, const std::string& data) {
  out += id;
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  out += data;
}

// Writes an image of audio tracks of these lengths in frames and returns its audio.
inline std::vector<int16_t> WriteNrgImage(const std::filesystem::path& path,
                                          const std::vector<uint32_t>& tracks, int seed) {
  constexpr uint32_t kBytesPerFrame = kFrame * 4;
  constexpr uint32_t kAudioMode = 7;
  uint32_t frames = 0;
  std::string entries;
  for (uint32_t length : tracks) {
    for (uint32_t word : {frames * kBytesPerFrame, length * kBytesPerFrame, kAudioMode, frames, 0u})
      PutBigEndian(entries, word);
    frames += length;
  }
  std::vector<int16_t> audio = Tone(frames * kFrame, seed);
  WriteRaw(path, audio, false);
  std::string footer, session;
  PutBigEndian(session, static_cast<uint32_t>(tracks.size()));
  PutChunk(footer, "ETNF", entries);
  PutChunk(footer, "SINF", session);
  PutChunk(footer, "END!", "");
  PutBigEndian(footer, 0);
  footer += "NERO";
  PutBigEndian(footer, frames * kBytesPerFrame);
  std::ofstream(path, std::ios::binary | std::ios::app) << footer;
  return audio;
}

}  // namespace tarvik::testing
