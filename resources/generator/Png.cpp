// SPDX-License-Identifier: GPL-3.0-or-later
#include "Png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

// Encodes an image as a PNG in memory, then writes it to disk in one call. WritePng lays the
// pixels out in rows, deflates them and passes header, data and end mark in that order to
// PutChunk, which frames each one. PutU32 stores numbers highest byte first, as PNG requires.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written.
void PutChunk(std::vector<unsigned char>& out, const char type[4], const std::vector<unsigned char>& data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

}  // namespace

void WritePng(const std::string& path, const Image& image, bool hasAlpha) {
  const int w = image.Width(), h = image.Height();
  std::vector<unsigned char> raw;
  // Each row is one filter byte and four bytes per pixel: a 2 by 3 image takes 3 * (1 + 8) = 27
  // bytes.
  raw.reserve(static_cast<size_t>(h) * (1 + 4 * w));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      uint32_t p = image.At(x, y);
      raw.push_back(static_cast<unsigned char>(p >> 16));
      raw.push_back(static_cast<unsigned char>(p >> 8));
      raw.push_back(static_cast<unsigned char>(p));
      raw.push_back(hasAlpha ? static_cast<unsigned char>(p >> 24) : 0xFF);
    }
  }
  // The buffer starts at zlib's worst case; compress2 then sets packedSize to the real length, and
  // the resize drops the unused tail.
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) !=
      Z_OK)
    throw std::runtime_error("cannot compress " + path);
  packed.resize(packedSize);

  std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutU32(header, static_cast<uint32_t>(w));
  PutU32(header, static_cast<uint32_t>(h));
  constexpr unsigned char kBitDepth = 8, kRgba = 6;
  header.insert(header.end(), {kBitDepth, kRgba, 0, 0, 0});
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});

  // Binary mode keeps the line-end bytes in the signature and data from being translated.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file || std::fwrite(out.data(), 1, out.size(), file.get()) != out.size())
    throw std::runtime_error("cannot write " + path);
}

}  // namespace art
