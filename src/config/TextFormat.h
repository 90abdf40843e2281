// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formatted texts of the dialogs' rows and fields, as formatted printing makes them, the low
// byte that the row formats show of their numbers, and the rows and fields that more than one
// dialog shows.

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

// The current disc's box in the program editor and the disc information dialog: a row of
// its track list (" 1 07  03:25 ": disc, track, length) and its total time ("43:42 ").
inline std::string DiscTrackRow(int disc, long track, long minutes, long seconds) {
  return Format(" %d %2.2u  %2.2u:%2.2u ", disc + 1, LowByte(track), LowByte(minutes), LowByte(seconds));
}
inline std::string DiscLengthText(long minutes, long seconds) {
  return Format("%02u:%02u ", LowByte(minutes), LowByte(seconds));
}

}  // namespace tarvik
