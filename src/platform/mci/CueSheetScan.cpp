// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/CueSheetScan.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/mci/CueSheetText.h"
#include "platform/system/LetterCase.h"

namespace platform::mci {
namespace {

constexpr uint32_t kSubcodeBytes = 96;  // a CD+G sector's subcode after its sound
constexpr uint32_t kCdgSectorBytes = kAudioSectorBytes + kSubcodeBytes;

bool AllDigits(const std::string& word) {
  return !word.empty() &&
         std::all_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "MODE1/2048" gives its sector size after the slash; AUDIO and unknown modes the sound's.
void ReadMode(const std::string& mode, CueTrackLine& track) {
  track.audio = mode == "AUDIO" || mode == "CDG";
  if (mode == "CDG") track.sectorBytes = kCdgSectorBytes;
  size_t slash = mode.find('/');
  std::string size = slash == std::string::npos ? "" : mode.substr(slash + 1);
  if (AllDigits(size) && size.size() == 4) track.sectorBytes = static_cast<uint32_t>(std::stoi(size));
}

}  // namespace

std::vector<CueTrackLine> ScanCueTracks(std::string_view sheet) {
  std::vector<CueTrackLine> tracks;
  std::string fileType;
  int files = 0;
  std::istringstream lines{std::string(sheet)};
  std::string line;
  for (int at = 1; std::getline(lines, line); ++at) {
    CueLine split = SplitCueLine(line);
    if (split.keyword == "FILE") {
      fileType = SplitFileLine(split.rest).type;
      ++files;
    } else if (split.keyword == "INDEX" && !tracks.empty() && CueNumber(split.rest) == 1) {
      tracks.back().fileLine = files;
      tracks.back().fileType = fileType;
    } else if (split.keyword == "TRACK") {
      CueTrackLine track;
      std::istringstream words(split.rest);
      std::string number, mode;
      words >> number >> mode;
      track.number = CueNumber(split.rest).value_or(0);
      ReadMode(sys::ToUpper(mode), track);
      track.fileType = fileType;
      track.fileLine = files;
      track.sheetLine = at;
      tracks.push_back(track);
    }
  }
  return tracks;
}

}  // namespace platform::mci
