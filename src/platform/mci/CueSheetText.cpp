// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a CUE sheet's bytes and normalising its lines for libcue.

#include "platform/mci/CueSheetText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <sstream>

#include "platform/mci/CueCodePage.h"
#include "platform/system/LetterCase.h"
#include "platform/system/Unicode.h"

namespace platform::mci {
namespace {

using sys::AppendUtf8;
using sys::kUtf16BigMark;
using sys::kUtf16LittleMark;
using sys::kUtf8Mark;

constexpr char32_t kReplacement = 0xFFFD;           // for a lone surrogate
constexpr const char* kWesternCodePage = "CP1252";  // what Exact Audio Copy writes in the west
constexpr size_t kMostTrackDigits = 3;              // libcue reads TRACK 001 as track 1
constexpr int kBeyondAnyDisc = 1000;                // the number of a track of more digits

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) -> char32_t {
    auto lo = static_cast<unsigned char>(bytes[i + (bigEndian ? 1 : 0)]);
    auto hi = static_cast<unsigned char>(bytes[i + (bigEndian ? 0 : 1)]);
    return static_cast<char32_t>(hi << 8 | lo);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    if (sys::IsHighSurrogate(c) && i + 3 < bytes.size() && sys::IsLowSurrogate(unit(i + 2))) {
      c = sys::FromSurrogates(c, unit(i + 2));
      i += 2;
    } else if (sys::IsSurrogate(c)) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  return out;
}

std::string_view Trim(std::string_view text) {
  size_t from = text.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  return text.substr(from, text.find_last_not_of(" \t") - from + 1);
}

template <size_t N>
bool OneOf(const std::string& word, const std::array<std::string_view, N>& words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The keywords whose value is a text, which libcue takes only in quotes.
constexpr std::array<std::string_view, 9> kTextKeywords = {
    "TITLE", "PERFORMER", "SONGWRITER", "ARRANGER", "COMPOSER", "MESSAGE", "GENRE", "DISC_ID", "CDTEXTFILE"};
// The keywords taken as they stand (their values are numbers and codes). REM lines, which
// libcue reads in ways of its own and the player needs nothing from, become blank lines.
constexpr std::array<std::string_view, 8> kPlainKeywords = {"INDEX",   "PREGAP",    "POSTGAP",   "ISRC",
                                                            "CATALOG", "TOC_INFO1", "TOC_INFO2", "SIZE_INFO"};
// Keywords that belong before the first track; a tool that writes them later only loses them.
constexpr std::array<std::string_view, 2> kDiscOnlyKeywords = {"CATALOG", "CDTEXTFILE"};
constexpr std::array<std::string_view, 6> kLibcueFileTypes = {"BINARY", "MOTOROLA", "AIFF",
                                                              "WAVE",   "MP3",      "FLAC"};
constexpr std::array<std::string_view, 8> kLibcueModes = {"AUDIO",      "MODE1/2048", "MODE1/2352",
                                                          "MODE2/2336", "MODE2/2352", "MODE2/2048",
                                                          "MODE2/2342", "MODE2/2332"};
constexpr std::array<std::string_view, 4> kFlags = {"DCP", "4CH", "PRE", "SCMS"};
constexpr const char* kGivenIndexStart = "INDEX 01 ";  // and the time it is given
constexpr std::array<std::string_view, 4> kRawExtensions = {".BIN", ".IMG", ".RAW", ".CDR"};

// A value without its quotes; quotes inside it become apostrophes, as libcue cannot take them.
std::string Quoted(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  std::string text(value);
  for (size_t at = text.find("\\\""); at != std::string::npos; at = text.find("\\\"", at)) text.erase(at, 1);
  std::replace(text.begin(), text.end(), '"', '\'');
  return "\"" + text + "\"";
}

std::string FileLine(std::string_view rest) {
  CueFileLine file = SplitFileLine(rest);
  // libsndfile reads what it can (WAV, OGG, ...): the file tells it, not the word.
  std::string type = OneOf(file.type, kLibcueFileTypes) ? file.type : "WAVE";
  return "FILE " + Quoted(file.name) + " " + type;
}

std::string TrackLine(std::string_view rest) {
  std::istringstream words{std::string(rest)};
  std::string number, mode;
  words >> number >> mode;
  mode = sys::ToUpper(mode);
  // CD+G is sound with subcode beside it; every other mode is data. The image's own reading
  // of the mode (CueSheetScan) keeps the sector size.
  if (mode == "CDG")
    mode = "AUDIO";
  else if (!OneOf(mode, kLibcueModes))
    mode = "MODE2/2352";
  return "TRACK " + number + " " + mode;
}

bool IsCdg(std::string_view rest) { return sys::ToUpper(rest).ends_with("CDG"); }

std::string FlagsLine(std::string_view rest) {
  std::istringstream words{std::string(rest)};
  std::string line = "FLAGS", word;
  bool any = false;
  while (words >> word)
    if (OneOf(sys::ToUpper(word), kFlags)) line += " " + sys::ToUpper(word), any = true;
  return any ? line : "";
}

// cyanrip writes the TRACK line of a track whose INDEX 00 lies in one file and INDEX 01 in
// the next a second time after the next FILE line: a TRACK line with the number of the open
// track, before that track's INDEX 01, continues it and is left blank (the line count kept).
std::string WithoutRepeatedTrackLines(const std::string& lines) {
  std::string out;
  out.reserve(lines.size());
  std::optional<int> open;
  bool openHasStart = false;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    CueLine split = SplitCueLine(line);
    if (split.keyword == "TRACK") {
      std::optional<int> number = CueNumber(split.rest);
      if (number && number == open && !openHasStart) line.clear();
      open = number;
      openHasStart = false;
    } else if (split.keyword == "INDEX" && CueNumber(split.rest) == 1) {
      openHasStart = true;
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace

std::optional<int> CueNumber(std::string_view rest) {
  std::string_view word = rest.substr(0, rest.find_first_of(" \t"));
  if (word.empty() || !std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return word.size() > kMostTrackDigits ? kBeyondAnyDisc : std::stoi(std::string(word));
}

std::string AsUtf8(std::string_view text) {
  if (sys::IsValidUtf8(text)) return std::string(text);
  return CodePageToUtf8(text, kWesternCodePage, true).value_or("");
}

std::string DecodeCueSheet(std::string_view bytes) {
  std::string text;
  if (bytes.starts_with(kUtf8Mark))
    text = bytes.substr(kUtf8Mark.size());
  else if (bytes.starts_with(kUtf16LittleMark))
    text = FromUtf16(bytes.substr(2), false);
  else if (bytes.starts_with(kUtf16BigMark))
    text = FromUtf16(bytes.substr(2), true);
  else
    text = bytes;
  std::string lines;
  lines.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      lines += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] != '\0') {
      lines += text[i];
    }
  }
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  return WithoutRepeatedTrackLines(lines);
}

std::string CueSheetLine(std::string_view decoded, int number) {
  std::istringstream lines{std::string(decoded)};
  std::string line;
  for (int at = 1; at <= number && std::getline(lines, line); ++at)
    if (at == number) return std::string(Trim(line));
  return "";
}

CueLine SplitCueLine(std::string_view line) {
  line = Trim(line);
  size_t end = line.find_first_of(" \t");
  CueLine split;
  split.keyword = sys::ToUpper(line.substr(0, end));
  if (end != std::string_view::npos) split.rest = Trim(line.substr(end));
  return split;
}

CueFileLine SplitFileLine(std::string_view rest) {
  CueFileLine file;
  rest = Trim(rest);
  size_t nameEnd;
  if (rest.starts_with('"')) {
    size_t close = rest.find('"', 1);
    nameEnd = close == std::string_view::npos ? rest.size() : close + 1;
  } else {
    size_t lastBlank = rest.find_last_of(" \t");
    nameEnd = lastBlank == std::string_view::npos ? rest.size() : lastBlank;
  }
  std::string_view name = Trim(rest.substr(0, nameEnd));
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
    name = name.substr(1, name.size() - 2);
  else if (name.starts_with('"'))
    name.remove_prefix(1);
  file.name = name;
  file.type = sys::ToUpper(Trim(rest.substr(nameEnd)));
  if (file.type.empty()) {
    std::string upperName = sys::ToUpper(file.name);
    bool raw = std::any_of(kRawExtensions.begin(), kRawExtensions.end(),
                           [&](std::string_view ext) { return upperName.ends_with(ext); });
    file.type = raw ? "BINARY" : "WAVE";
  }
  return file;
}

NormalisedCueSheet NormaliseCueSheet(std::string_view decoded) {
  std::vector<std::string> out;
  NormalisedCueSheet sheet;
  bool inTracks = false;
  // A data track the rip left out may have no INDEX at all (CUETools writes it so), or only an
  // INDEX 00 (Exact Audio Copy); libcue would then take the next FILE line for that track's
  // file. It gets an INDEX 01 where it starts: at its INDEX 00, else at the file's start.
  // A track with only an INDEX 00 and no FILE line after it keeps it: the INDEX 00 is then
  // the start of a gap in the last song's file, and the track is left out after it.
  struct IndexToGive {
    size_t after;  // the line it follows
    std::string time = "00:00:00";
    bool hasIndex0 = false, fileAfterIt = false;
  };
  std::optional<IndexToGive> dataTrackWithoutIndex;
  auto giveIndex = [&] {
    if (!dataTrackWithoutIndex || (dataTrackWithoutIndex->hasIndex0 && !dataTrackWithoutIndex->fileAfterIt))
      return dataTrackWithoutIndex.reset();
    size_t at = dataTrackWithoutIndex->after + 1;
    out.insert(out.begin() + static_cast<long>(at),
               std::string(kGivenIndexStart) + dataTrackWithoutIndex->time);
    sheet.sourceLines.insert(sheet.sourceLines.begin() + static_cast<long>(at), sheet.sourceLines[at - 1]);
    dataTrackWithoutIndex.reset();
  };
  std::istringstream lines{std::string(decoded)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    CueLine split = SplitCueLine(line);
    const std::string& keyword = split.keyword;
    std::string normal;
    if (keyword == "FILE") {
      normal = FileLine(split.rest);
      if (dataTrackWithoutIndex) dataTrackWithoutIndex->fileAfterIt = true;
    } else if (keyword == "TRACK") {
      giveIndex();
      inTracks = true;
      normal = TrackLine(split.rest);
      if (!normal.ends_with(" AUDIO") && !IsCdg(split.rest)) dataTrackWithoutIndex = IndexToGive{out.size()};
    } else if (keyword == "INDEX") {
      normal = keyword + " " + split.rest;
      std::optional<int> index = CueNumber(split.rest);
      if (index == 1) {
        dataTrackWithoutIndex.reset();
      } else if (index == 0 && dataTrackWithoutIndex) {
        std::istringstream words(split.rest);
        std::string number;
        words >> number >> dataTrackWithoutIndex->time;
        dataTrackWithoutIndex->after = out.size();
        dataTrackWithoutIndex->hasIndex0 = true;
      }
    } else if (keyword == "FLAGS") {
      normal = FlagsLine(split.rest);
    } else if (inTracks && OneOf(keyword, kDiscOnlyKeywords)) {
      // dropped: a blank line keeps the numbering
    } else if (OneOf(keyword, kTextKeywords)) {
      normal = keyword + " " + Quoted(split.rest);
    } else if (OneOf(keyword, kPlainKeywords)) {
      normal = keyword + (split.rest.empty() ? "" : " " + split.rest);
    } else if (!keyword.empty() && keyword != "REM") {
      sheet.unknownLines.push_back(number);
    }
    out.push_back(normal);
    sheet.sourceLines.push_back(number);
  }
  giveIndex();
  for (const std::string& normal : out) sheet.text += normal + "\n";
  return sheet;
}

}  // namespace platform::mci
