#pragma once
// What libcue does not tell about a CUE sheet: the number each TRACK line gives its track,
// and the type word of the FILE line each track's audio lies in (BINARY, MOTOROLA, WAVE...).

#include <string>
#include <string_view>
#include <vector>

namespace platform::mci {

struct CueTrackLine {
  int number = 0;        // 0 when the line gives no number
  std::string fileType;  // upper case; empty when no FILE line came before
};

std::vector<CueTrackLine> ScanCueTracks(std::string_view sheet);

}  // namespace platform::mci
