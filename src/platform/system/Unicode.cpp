// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 written and read one code point at a time.

#include "platform/system/Unicode.h"

#include <cstdint>

namespace platform::sys {
namespace {
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;
}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < kFirstSupplementary) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | c >> 18);
    out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, size_t& i) {
  auto lead = static_cast<uint8_t>(utf8[i++]);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF5) return std::nullopt;
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k, ++i) {
    if (i >= utf8.size() || (static_cast<uint8_t>(utf8[i]) & 0xC0) != 0x80) return std::nullopt;
    c = c << 6 | (static_cast<uint8_t>(utf8[i]) & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, kFirstSupplementary};
  if (c < kSmallest[extra] || c > kLastCodePoint || IsSurrogate(c)) return std::nullopt;
  return c;
}

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();)
    if (!NextUtf8CodePoint(text, i)) return false;
  return true;
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  for (size_t i = 0; i < text.size();) {
    size_t start = i;
    if (NextUtf8CodePoint(text, i))
      valid.append(text.substr(start, i - start));
    else
      AppendUtf8(valid, kReplacementCharacter);
  }
  return valid;
}

}  // namespace platform::sys
