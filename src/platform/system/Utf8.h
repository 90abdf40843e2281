// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cutting texts to a byte limit without ever splitting a UTF-8 character in two.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::sys {

// The longest prefix of text that is at most maxBytes long and does not end inside a
// multi-byte character.
inline std::string_view Utf8Prefix(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  size_t cut = maxBytes;
  // Step back over continuation bytes (10xxxxxx) to the start of the character that would
  // be split, and cut before it.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return text.substr(0, cut);
}

// The longest prefix of at most maxChars characters (code points); invalid bytes count as one.
inline std::string_view Utf8PrefixChars(std::string_view text, size_t maxChars) {
  size_t i = 0;
  size_t chars = 0;
  while (i < text.size() && chars < maxChars) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    ++chars;
  }
  return text.substr(0, i);
}

// Copies text into a zero-terminated buffer of N bytes, cut safely.
template <size_t N>
void CopyToBuffer(std::array<char, N>& buffer, std::string_view text) {
  std::string_view cut = Utf8Prefix(text, N - 1);
  cut.copy(buffer.data(), cut.size());
  buffer[cut.size()] = '\0';
}

inline std::string_view BufferText(const char* buffer) { return std::string_view(buffer); }

}  // namespace platform::sys
