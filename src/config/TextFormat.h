// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formatted texts of the dialogs' rows and fields, as formatted printing makes them, and the
// low byte that the row formats show of their numbers.

#include <cstdio>
#include <string>

namespace tarvik {

// A row or field text; long enough for every format the dialogs use.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

inline unsigned LowByte(long value) { return static_cast<unsigned>(value) & 0xFF; }

}  // namespace tarvik
