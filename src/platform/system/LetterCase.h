// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names, keywords and file endings that match in either case, byte by byte as the C library
// changes a letter's case.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace platform::sys {

inline char ToUpper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
inline char ToLower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return ToUpper(c); });
  return upper;
}

inline std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return ToLower(c); });
  return lower;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return ToLower(x) == ToLower(y); });
}

inline bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

}  // namespace platform::sys
