#include "platform/mci/CueSheetScan.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace platform::mci {
namespace {

std::string Upper(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::toupper(c); });
  return word;
}

}  // namespace

std::vector<CueTrackLine> ScanCueTracks(std::string_view sheet) {
  std::vector<CueTrackLine> tracks;
  std::string fileType;
  std::istringstream lines{std::string(sheet)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) continue;
    keyword = Upper(keyword);
    if (keyword == "FILE") {
      // The type is the last word: the file name before it may be quoted and hold blanks.
      std::string word, last;
      while (words >> word) last = word;
      fileType = Upper(last);
    } else if (keyword == "TRACK") {
      CueTrackLine track;
      std::string number;
      words >> number;
      if (!number.empty() && std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); }))
        track.number = number.size() > 3 ? 1000 : std::stoi(number);
      track.fileType = fileType;
      tracks.push_back(track);
    }
  }
  return tracks;
}

}  // namespace platform::mci
