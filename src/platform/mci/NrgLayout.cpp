// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/NrgLayout.h"

#include <array>
#include <cstdint>
#include <fstream>

namespace platform::mci {
namespace {

using Problem = std::optional<std::string>;

constexpr size_t kShortFooter = 8;  // "NERO" and a 32-bit offset
constexpr size_t kLongFooter = 12;  // "NER5" and a 64-bit offset
constexpr size_t kChunkHead = 8;    // a name and a 32-bit length
// A chain describes at most 99 tracks with their CD-TEXT: a few kilobytes. Far more is no
// image, and is not read into memory.
constexpr uint64_t kLongestChain = 1 << 20;
constexpr size_t kMostChunks = 1000;
constexpr size_t kCueBlock = 8;     // CUES and CUEX: one block per index of each track
constexpr size_t kCdTextPack = 18;  // CDTX
constexpr size_t kWordChunk = 4;    // SINF (a session's track count), MTYP (the medium)
constexpr size_t kDaoHead = 22;     // DAOI and DAOX: length, catalogue number, kind, tracks
constexpr size_t kDaoFirstTrack = 20;
constexpr size_t kDaoTrackHead = 18;  // ISRC, sector size, mode, a reserved word
constexpr size_t kDaoSectorSize = 12;
constexpr int kMaxTrack = 99;
// The sector sizes an image may hold: user data, mode 2, raw, raw with sub-channel data.
constexpr std::array<uint64_t, 5> kSectorSizes = {2048, 2056, 2336, 2352, 2448};

uint64_t BigEndian(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A stretch of the image's sectors, which lie before the chain.
bool InSectors(uint64_t from, uint64_t to, uint64_t sectorsEnd) { return from <= to && to <= sectorsEnd; }

// DAOI (32-bit offsets) and DAOX (64-bit): a head, then per track its ISRC, sector size and
// mode, and the byte offsets of its pregap, its start and its end.
Problem DaoProblem(std::string_view chunk, size_t width, uint64_t sectorsEnd) {
  const size_t perTrack = kDaoTrackHead + 3 * width;
  if (chunk.size() < kDaoHead || (chunk.size() - kDaoHead) % perTrack)
    return "its DAO chunk has a wrong length";
  int first = static_cast<unsigned char>(chunk[kDaoFirstTrack]);
  int last = static_cast<unsigned char>(chunk[kDaoFirstTrack + 1]);
  size_t tracks = (chunk.size() - kDaoHead) / perTrack;
  if (first < 1 || last < first || last > kMaxTrack || static_cast<size_t>(last - first + 1) != tracks)
    return "its DAO chunk numbers its tracks wrongly";
  for (size_t at = kDaoHead; at < chunk.size(); at += perTrack) {
    uint64_t sectorSize = BigEndian(chunk, at + kDaoSectorSize, 2);
    uint64_t pregap = BigEndian(chunk, at + kDaoTrackHead, width);
    uint64_t start = BigEndian(chunk, at + kDaoTrackHead + width, width);
    uint64_t end = BigEndian(chunk, at + kDaoTrackHead + 2 * width, width);
    bool knownSize = false;
    for (uint64_t size : kSectorSizes) knownSize |= size == sectorSize;
    if (!knownSize) return "a track of its DAO chunk has an unknown sector size";
    if (!InSectors(pregap, start, sectorsEnd) || !InSectors(start, end, sectorsEnd))
      return "a track of its DAO chunk lies outside the image";
  }
  return std::nullopt;
}

// ETNF (32-bit) and ETN2 (64-bit): per track its byte offset, its length, its mode, its first
// sector and a reserved word.
Problem EtnProblem(std::string_view chunk, size_t width, uint64_t sectorsEnd) {
  const size_t perTrack = 2 * width + 8 + width;
  if (chunk.empty() || chunk.size() % perTrack || chunk.size() / perTrack > kMaxTrack)
    return "its track chunk has a wrong length";
  for (size_t at = 0; at < chunk.size(); at += perTrack) {
    uint64_t offset = BigEndian(chunk, at, width);
    uint64_t length = BigEndian(chunk, at + width, width);
    if (length > sectorsEnd || !InSectors(offset, offset + length, sectorsEnd))
      return "a track of its track chunk lies outside the image";
  }
  return std::nullopt;
}

Problem ChunkProblem(std::string_view name, std::string_view chunk, uint64_t sectorsEnd) {
  if (name == "CUES" || name == "CUEX")
    return chunk.empty() || chunk.size() % kCueBlock ? Problem("its cue chunk has a wrong length")
                                                     : std::nullopt;
  if (name == "DAOI") return DaoProblem(chunk, 4, sectorsEnd);
  if (name == "DAOX") return DaoProblem(chunk, 8, sectorsEnd);
  if (name == "ETNF") return EtnProblem(chunk, 4, sectorsEnd);
  if (name == "ETN2") return EtnProblem(chunk, 8, sectorsEnd);
  if (name == "SINF" || name == "MTYP")
    return chunk.size() != kWordChunk ? Problem("its " + std::string(name) + " chunk has a wrong length")
                                      : std::nullopt;
  if (name == "CDTX")  // libcdio frees an empty one twice
    return chunk.empty() || chunk.size() % kCdTextPack ? Problem("its CD-TEXT chunk has a wrong length")
                                                       : std::nullopt;
  return std::nullopt;  // a chunk libcdio passes over
}

// The chain of chunks, which lies between the sectors and the footer.
Problem ChainProblem(std::string_view chain, uint64_t sectorsEnd) {
  size_t at = 0;
  for (size_t chunks = 0; chunks < kMostChunks; ++chunks) {
    if (chain.size() - at < kChunkHead) return "its chunks run past the end of the file";
    std::string_view name = chain.substr(at, 4);
    uint64_t length = BigEndian(chain, at + 4, 4);
    at += kChunkHead;
    if (length > chain.size() - at) return "a chunk is longer than the file";
    if (name == "END!") return length == 0 ? std::nullopt : Problem("its last chunk has a wrong length");
    if (Problem problem = ChunkProblem(name, chain.substr(at, length), sectorsEnd)) return problem;
    at += length;
  }
  return "it has too many chunks";
}

// Where the chain starts and how long the footer is, from the last bytes of the file.
struct Footer {
  uint64_t chainOffset = 0;
  size_t length = 0;
};

std::optional<Footer> FooterOf(std::string_view tail) {
  if (tail.size() >= kLongFooter && tail.substr(tail.size() - kLongFooter, 4) == "NER5")
    return Footer{BigEndian(tail, tail.size() - 8, 8), kLongFooter};
  if (tail.size() >= kShortFooter && tail.substr(tail.size() - kShortFooter, 4) == "NERO")
    return Footer{BigEndian(tail, tail.size() - 4, 4), kShortFooter};
  return std::nullopt;
}

// The chain's place in a file of fileSize bytes whose last bytes are tail, or why it has none.
Problem ChainPlaceProblem(std::string_view tail, uint64_t fileSize, Footer& footer) {
  std::optional<Footer> found = FooterOf(tail);
  if (!found) return "it has no Nero footer";
  footer = *found;
  if (footer.chainOffset >= fileSize - footer.length) return "its footer points past the end of the file";
  if (fileSize - footer.length - footer.chainOffset > kLongestChain) return "its description is far too long";
  return std::nullopt;
}

}  // namespace

std::optional<std::string> NrgLayoutProblem(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return "cannot be opened";
  const uint64_t size = static_cast<uint64_t>(in.tellg());
  std::string tail(std::min<uint64_t>(size, kLongFooter), '\0');
  in.seekg(static_cast<std::streamoff>(size - tail.size()));
  in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  if (!in) return "cannot be read";
  Footer footer;
  Problem problem = ChainPlaceProblem(tail, size, footer);
  if (!problem) {
    std::string chain(size - footer.length - footer.chainOffset, '\0');
    in.seekg(static_cast<std::streamoff>(footer.chainOffset));
    in.read(chain.data(), static_cast<std::streamsize>(chain.size()));
    if (!in) return "cannot be read";
    problem = ChainProblem(chain, footer.chainOffset);
  }
  if (problem) return "is damaged: " + *problem;
  return std::nullopt;
}

}  // namespace platform::mci
