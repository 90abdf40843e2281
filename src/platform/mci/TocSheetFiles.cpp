// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/TocSheetFiles.h"

#include <array>

namespace platform::mci {
namespace {

constexpr std::array<std::string_view, 3> kFileKeywords = {"FILE", "AUDIOFILE", "DATAFILE"};
constexpr size_t kNone = std::string_view::npos;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The quoted name of a file statement that starts at `at`: where it begins (after its opening
// quote) and where its closing quote stands.
struct QuotedName {
  size_t begin = kNone;
  size_t close = kNone;
};

QuotedName FileNameAt(std::string_view sheet, size_t at) {
  if (at > 0 && !IsBlank(sheet[at - 1])) return {};
  for (std::string_view keyword : kFileKeywords) {
    if (sheet.substr(at, keyword.size()) != keyword) continue;
    size_t i = at + keyword.size();
    const size_t afterKeyword = i;
    while (i < sheet.size() && IsBlank(sheet[i])) ++i;
    if (i == afterKeyword || i >= sheet.size() || sheet[i] != '"') return {};
    return {i + 1, sheet.find('"', i + 1)};
  }
  return {};
}

}  // namespace

std::string SheetWithFilesIn(std::string_view sheet, std::string_view folder) {
  std::string out;
  out.reserve(sheet.size());
  size_t copied = 0;
  size_t at = 0;
  while (at < sheet.size()) {
    QuotedName name = FileNameAt(sheet, at);
    if (name.begin == kNone) {
      ++at;
      continue;
    }
    // With no closing quote left, no later statement has a whole name either.
    if (name.close == kNone) break;
    bool relative = name.close > name.begin && sheet[name.begin] != '/';
    out.append(sheet.substr(copied, name.begin - copied));
    if (relative) out.append(folder);
    out.append(sheet.substr(name.begin, name.close + 1 - name.begin));
    copied = at = name.close + 1;
  }
  out.append(sheet.substr(copied));
  return out;
}

}  // namespace platform::mci
