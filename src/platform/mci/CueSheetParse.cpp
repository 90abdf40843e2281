// SPDX-License-Identifier: GPL-3.0-or-later
// Running libcue's parser with its standard error caught.

#include "platform/mci/CueSheetParse.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "platform/mci/CueSheetText.h"

namespace platform::mci {
namespace {

// A complete track after any line of a sheet, so that a sheet cut short after that line
// is complete and libcue complains about it only when the line itself is wrong.
constexpr std::string_view kCompletingTrack = "FILE \"x\" BINARY\nTRACK 99 AUDIO\nINDEX 01 00:00:00\n";

// libcue prints through the C library's stderr stream, which glibc lets a program point
// elsewhere: for the parse it points at a buffer in memory. Only the window's thread parses
// sheets; the lock keeps two parses (a dialog's and the device's) from swapping it twice.
std::mutex stderrMutex;

std::pair<Cd*, std::string> QuietParse(const std::string& sheet) {
  std::lock_guard lock(stderrMutex);
  char* buffer = nullptr;
  size_t size = 0;
  FILE* capture = ::open_memstream(&buffer, &size);
  if (!capture) return {nullptr, "there is not enough memory to read it"};
  FILE* saved = stderr;
  stderr = capture;
  Cd* cd = cue_parse_string(sheet.c_str());
  stderr = saved;
  std::fclose(capture);
  std::string complaint(buffer, size);
  std::free(buffer);
  return {cd, complaint};
}

// The first line of libcue's complaints, without the line counter it puts before some of
// them (a counter that runs on over every sheet the process has read).
std::string FirstComplaint(const std::string& complaints) {
  std::string first = complaints.substr(0, complaints.find('\n'));
  size_t colon = first.find(": ");
  if (colon != std::string::npos && first.find_first_not_of("0123456789") == colon) first.erase(0, colon + 2);
  return first;
}

int LineOfComplaint(const std::string& sheet) {
  std::istringstream lines(sheet);
  std::string prefix, line;
  for (int number = 1; std::getline(lines, line); ++number) {
    prefix += line + "\n";
    auto [cd, complaint] = QuietParse(prefix + std::string(kCompletingTrack));
    if (cd) cd_delete(cd);
    if (!complaint.empty()) return number;
  }
  return 0;
}

}  // namespace

ParsedCueSheet ParseCueSheet(std::string_view decoded) {
  std::string sheet = NormaliseCueSheet(decoded);
  auto [cd, complaints] = QuietParse(sheet);
  ParsedCueSheet parsed;
  parsed.cd.reset(cd);
  if (complaints.empty()) return parsed;
  parsed.complaint = FirstComplaint(complaints);
  parsed.line = LineOfComplaint(sheet);
  return parsed;
}

}  // namespace platform::mci
