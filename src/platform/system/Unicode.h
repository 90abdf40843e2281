// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every text decoder of the platform needs of Unicode: the byte-order marks, the UTF-16
// surrogates, and UTF-8 written and read one code point at a time.

#include <optional>
#include <string>
#include <string_view>

namespace platform::sys {

inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
inline constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
inline constexpr char32_t kByteOrderMark = 0xFEFF;

// UTF-16 carries a code point from kFirstSupplementary up as a high surrogate followed by a
// low one; a surrogate alone stands for nothing.
inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;
inline constexpr char32_t kPastSurrogates = 0xE000;
inline constexpr char32_t kFirstSupplementary = 0x10000;

inline bool IsHighSurrogate(char32_t unit) {
  return unit >= kFirstHighSurrogate && unit < kFirstLowSurrogate;
}
inline bool IsLowSurrogate(char32_t unit) { return unit >= kFirstLowSurrogate && unit < kPastSurrogates; }
inline bool IsSurrogate(char32_t unit) { return unit >= kFirstHighSurrogate && unit < kPastSurrogates; }

// The code point that a high and a low surrogate stand for together.
inline char32_t FromSurrogates(char32_t high, char32_t low) {
  return kFirstSupplementary + ((high - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
}

// Appends the code point in UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// The code point starting at utf8[i], advancing i past it; nothing for a broken sequence (a
// stray or missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF).
std::optional<char32_t> NextUtf8CodePoint(std::string_view utf8, size_t& i);

// Whether the whole text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// The text with each broken sequence replaced by U+FFFD, for a reader that takes UTF-8 only.
std::string ValidUtf8(std::string_view text);

}  // namespace platform::sys
