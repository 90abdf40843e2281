// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/TitleText.h"

#include <cstdint>

namespace platform::lookup {
namespace {

// Reads the character at text[at] and moves past it; nothing when the bytes there are not
// the shortest UTF-8 form of a Unicode scalar value.
std::optional<char32_t> NextCharacter(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  uint8_t lead = byte(at);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  static constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallestOfLength[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

// The C0 and C1 control characters and DEL: line breaks, tabs, escapes and the like have no
// place in a one-line title and could disturb what shows it.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

std::optional<std::string> ValidTitle(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    auto c = NextCharacter(text, at);
    if (!c || IsControl(*c)) return std::nullopt;
  }
  size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (text.size() > kLongestTitleBytes) return std::nullopt;
  return std::string(text);
}

}  // namespace platform::lookup
