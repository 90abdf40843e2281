// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Nero images (.nrg) of audio tracks, as libcdio reads them: the tracks' raw audio one after
// another, then the footer's chunks, big-endian. The first form: "ETNF" with one entry per
// track (its byte offset, its length in bytes, mode 7 for audio, its first sector, a
// reserved word), "SINF" with the session's track count, "END!", and last the 12 bytes that
// find them: a reserved word, "NERO" and the offset of the first chunk. The second form, as
// disc-at-once burns are kept: "CUEX" with a block per index (mode, track, index, a reserved
// byte, the sector), "DAOX" (its length, a catalogue number, the disc's kind, its first and
// last track, then per track an ISRC, the sector size, mode 7 and the 64-bit byte offsets of
// its pregap, start and end), "SINF", "MTYP", "END!", and last "NER5" with a 64-bit offset.
// Such an image keeps the two seconds before track 1 too, as silence before its audio.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mci/TestAudio.h"

namespace tarvik::testing {

inline void PutBigEndian(std::string& out, uint64_t value, int bytes = 4) {
  for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

inline void PutChunk(std::string& out, const char* id, const std::string& data) {
  out += id;
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  out += data;
}

inline constexpr uint32_t kNrgBytesPerFrame = kFrame * 4;
inline constexpr uint32_t kNrgAudioMode = 7;

// Writes an image of audio tracks of these lengths in frames and returns its audio.
inline std::vector<int16_t> WriteNrgImage(const std::filesystem::path& path,
                                          const std::vector<uint32_t>& tracks, int seed) {
  uint32_t frames = 0;
  std::string entries;
  for (uint32_t length : tracks) {
    for (uint32_t word : {frames * kNrgBytesPerFrame, length * kNrgBytesPerFrame, kNrgAudioMode, frames, 0u})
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
  PutBigEndian(footer, frames * kNrgBytesPerFrame);
  std::ofstream(path, std::ios::binary | std::ios::app) << footer;
  return audio;
}

// The second form of the same disc.
inline std::vector<int16_t> WriteNrg5Image(const std::filesystem::path& path,
                                           const std::vector<uint32_t>& tracks, int seed) {
  constexpr int32_t kPregapFrames = 150;  // the lead-in before track 1's first sector
  constexpr char kAudioBlock = 1;
  constexpr char kLeadOut = static_cast<char>(0xAA);
  std::string cues, daoTracks;
  auto block = [&](char track, char index, int32_t sector) {
    cues += {kAudioBlock, track, index, 0};
    PutBigEndian(cues, static_cast<uint32_t>(sector));
  };
  block(0, 0, -kPregapFrames);
  uint32_t frames = 0;
  for (size_t t = 0; t < tracks.size(); ++t) {
    char number = static_cast<char>(t + 1);  // BCD and binary agree below ten
    block(number, 0, t == 0 ? -kPregapFrames : static_cast<int32_t>(frames));
    block(number, 1, static_cast<int32_t>(frames));
    daoTracks += std::string(12, '\0');  // no ISRC
    PutBigEndian(daoTracks, kNrgBytesPerFrame, 2);
    daoTracks += {static_cast<char>(kNrgAudioMode), 0, 0, 0};
    const uint64_t stored = uint64_t{frames} + kPregapFrames;  // where the track lies in the file
    PutBigEndian(daoTracks, (t == 0 ? 0 : stored) * kNrgBytesPerFrame, 8);
    PutBigEndian(daoTracks, stored * kNrgBytesPerFrame, 8);
    frames += tracks[t];
    PutBigEndian(daoTracks, (stored + tracks[t]) * kNrgBytesPerFrame, 8);
  }
  block(kLeadOut, 1, static_cast<int32_t>(frames));
  std::string daoHead(14, '\0');                           // no catalogue number
  daoHead += {0, 0, 1, static_cast<char>(tracks.size())};  // an audio disc of tracks 1 to n
  std::string dao;
  PutBigEndian(dao, static_cast<uint32_t>(4 + daoHead.size() + daoTracks.size()));
  dao += daoHead + daoTracks;
  std::vector<int16_t> audio = Tone(frames * kFrame, seed);
  std::vector<int16_t> stored(kPregapFrames * kFrame * 2, 0);
  stored.insert(stored.end(), audio.begin(), audio.end());
  WriteRaw(path, stored, false);
  std::string footer, session, medium;
  PutBigEndian(session, static_cast<uint32_t>(tracks.size()));
  PutBigEndian(medium, 1);
  PutChunk(footer, "CUEX", cues);
  PutChunk(footer, "DAOX", dao);
  PutChunk(footer, "SINF", session);
  PutChunk(footer, "MTYP", medium);
  PutChunk(footer, "END!", "");
  footer += "NER5";
  PutBigEndian(footer, (uint64_t{frames} + kPregapFrames) * kNrgBytesPerFrame, 8);
  std::ofstream(path, std::ios::binary | std::ios::app) << footer;
  return audio;
}

}  // namespace tarvik::testing
