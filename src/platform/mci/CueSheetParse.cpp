// SPDX-License-Identifier: GPL-3.0-or-later
// Running libcue's parser with its standard error caught.

#include "platform/mci/CueSheetParse.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sstream>

#include "platform/mci/CueSheetText.h"

namespace platform::mci {
namespace {

// Endings that complete a sheet cut short after any of its lines, one of them whatever the
// line was (a track that still needs its INDEX, or a FILE or disc line that needs a track),
// so that libcue complains about every ending only when the line itself is wrong.
constexpr std::array<std::string_view, 2> kCompletingEndings = {
    "TRACK 99 AUDIO\nINDEX 01 00:00:00\n", "INDEX 01 00:00:00\nTRACK 99 AUDIO\nINDEX 01 00:00:00\n"};

// libcue prints through the C library's stderr stream, which glibc lets a program point
// elsewhere: for the parse it points at a buffer in memory. Only the window's thread parses
// sheets; the lock keeps two parses (a dialog's and the device's) from swapping it twice.
std::mutex stderrMutex;

constexpr const char* kScannerReset = "\"\"\n";
constexpr std::string_view kTrackWithoutFile = "no file specified for track";

// A complaint without the line counter libcue puts before some (a counter that runs on over
// every sheet the process has read).
std::string WithoutCounter(std::string complaint) {
  size_t colon = complaint.find(": ");
  if (colon != std::string::npos && complaint.find_first_not_of("0123456789") == colon)
    complaint.erase(0, colon + 2);
  return complaint;
}

// libcue's complaints, one a line, but for a track before any FILE line: the image takes that
// as a data track the rip left out, and refuses it for a sound track with words of its own.
std::string Complaints(const std::string& printed) {
  std::istringstream lines(printed);
  std::string complaints, line;
  while (std::getline(lines, line))
    if (line = WithoutCounter(line); line != kTrackWithoutFile) complaints += line + "\n";
  return complaints;
}

std::pair<Cd*, std::string> QuietParse(const std::string& sheet) {
  std::lock_guard lock(stderrMutex);
  char* buffer = nullptr;
  size_t size = 0;
  FILE* capture = ::open_memstream(&buffer, &size);
  if (!capture) return {nullptr, "there is not enough memory to read it"};
  FILE* saved = stderr;
  stderr = capture;
  // libcue's scanner keeps its state from one parse to the next: after a parse that stopped
  // between a FILE or TITLE and its name, it would read the next sheet's first word as that
  // name. A lone quoted text brings it back to its first state; as a parse that fails costs
  // libcue 2.2.1 a kilobyte it never frees, only after a parse that complained.
  static bool scannerStopped = false;
  if (scannerStopped)
    if (Cd* reset = cue_parse_string(kScannerReset)) cd_delete(reset);
  std::fflush(capture);
  const size_t resetComplaints = size;
  Cd* cd = cue_parse_string(sheet.c_str());
  stderr = saved;
  std::fclose(capture);
  std::string printed(buffer + resetComplaints, size - resetComplaints);
  scannerStopped = !printed.empty();
  std::free(buffer);
  return {cd, Complaints(printed)};
}

int LineOfComplaint(const std::string& sheet) {
  std::istringstream lines(sheet);
  std::string prefix, line;
  for (int number = 1; std::getline(lines, line); ++number) {
    prefix += line + "\n";
    bool wrong =
        std::all_of(kCompletingEndings.begin(), kCompletingEndings.end(), [&](std::string_view ending) {
          auto [cd, complaint] = QuietParse(prefix + std::string(ending));
          if (cd) cd_delete(cd);
          return !complaint.empty();
        });
    if (wrong) return number;
  }
  return 0;
}

}  // namespace

ParsedCueSheet ParseCueSheet(std::string_view decoded) {
  NormalisedCueSheet sheet = NormaliseCueSheet(decoded);
  auto [cd, complaints] = QuietParse(sheet.text);
  ParsedCueSheet parsed;
  parsed.cd.reset(cd);
  parsed.unknownLines = sheet.unknownLines;
  if (complaints.empty()) return parsed;
  parsed.complaint = complaints.substr(0, complaints.find('\n'));
  int line = LineOfComplaint(sheet.text);
  parsed.line = line > 0 ? sheet.sourceLines[static_cast<size_t>(line - 1)] : 0;
  return parsed;
}

}  // namespace platform::mci
