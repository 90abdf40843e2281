// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a CUE sheet's legacy code page with iconv, and choosing the page by its files.

#include "platform/mci/CueCodePage.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <sstream>
#include <vector>

#include "platform/mci/CueFilePath.h"
#include "platform/mci/CueSheetText.h"
#include "platform/system/Unicode.h"

namespace platform::mci {
namespace {

// The ANSI code pages of the Windows systems rips come from, the commonest first: western,
// Cyrillic, central European, Japanese, simplified and traditional Chinese, Korean; and the
// Cyrillic page of older Russian tools. KOI8-R gives every byte a character, so some page
// always reads a sheet.
constexpr std::array<const char*, 8> kCodePages = {"CP1252", "CP1251", "CP1250", "CP932",
                                                   "CP936",  "CP949",  "CP950",  "KOI8-R"};
constexpr size_t kChunkBytes = 4096;

bool BeyondAscii(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

struct NamedFile {
  std::string name;
  bool sound = true;
};

// The FILE lines of a sheet whose names hold letters beyond ASCII.
std::vector<NamedFile> NamesBeyondAscii(std::string_view sheet) {
  std::vector<NamedFile> files;
  std::istringstream lines{std::string(sheet)};
  for (std::string line; std::getline(lines, line);) {
    CueLine split = SplitCueLine(line);
    if (split.keyword != "FILE") continue;
    CueFileLine file = SplitFileLine(split.rest);
    if (BeyondAscii(file.name))
      files.push_back({file.name, file.type != "BINARY" && file.type != "MOTOROLA"});
  }
  return files;
}

size_t FilesFound(const std::vector<NamedFile>& files, const std::filesystem::path& folder) {
  return static_cast<size_t>(std::count_if(files.begin(), files.end(), [&](const NamedFile& file) {
    std::error_code error;
    return std::filesystem::exists(ResolveCueFile(folder, file.name, file.sound), error);
  }));
}

}  // namespace

const char* const kSaveAsUtf8Advice =
    "the CUE sheet is not in UTF-8, and the files it names exist in none of the code pages it may be "
    "in: open it in a text editor and save it with the encoding UTF-8";

std::optional<std::string> CodePageToUtf8(std::string_view text, const char* codePage, bool dropStrayBytes) {
  iconv_t converter = ::iconv_open("UTF-8", codePage);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string utf8;
  char buffer[kChunkBytes];
  char* in = const_cast<char*>(text.data());
  size_t left = text.size();
  bool whole = true;
  while (left > 0) {
    char* out = buffer;
    size_t room = sizeof buffer;
    size_t done = ::iconv(converter, &in, &left, &out, &room);
    int error = errno;
    utf8.append(buffer, static_cast<size_t>(out - buffer));
    if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
    // A byte the page does not define, or a character cut off at the end.
    if (!dropStrayBytes) {
      whole = false;
      break;
    }
    ++in, --left;
  }
  ::iconv_close(converter);
  if (!whole) return std::nullopt;
  return utf8;
}

Utf8CueSheet CueSheetInUtf8(std::string_view decoded, const std::filesystem::path& sheetFolder) {
  if (sys::IsValidUtf8(decoded)) return {std::string(decoded)};
  const bool namesBeyondAscii = !NamesBeyondAscii(decoded).empty();
  std::optional<Utf8CueSheet> first, best;
  size_t bestFound = 0;
  for (const char* page : kCodePages) {
    std::optional<std::string> text = CodePageToUtf8(decoded, page);
    if (!text) continue;
    Utf8CueSheet sheet{std::move(*text), page};
    if (!namesBeyondAscii) return sheet;
    std::vector<NamedFile> files = NamesBeyondAscii(sheet.text);
    size_t found = FilesFound(files, sheetFolder);
    if (found == files.size()) return sheet;
    if (found > bestFound) bestFound = found, best = sheet;
    if (!first) first = std::move(sheet);
  }
  if (best) return *best;
  Utf8CueSheet unknown = first ? std::move(*first) : Utf8CueSheet{std::string(decoded), ""};
  unknown.namesFound = false;
  return unknown;
}

}  // namespace platform::mci
