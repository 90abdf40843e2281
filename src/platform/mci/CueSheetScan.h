// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What libcue does not tell about a CUE sheet: the number each TRACK line gives its track,
// the type word of the FILE line each track's audio lies in (BINARY, MOTOROLA, WAVE...), and
// the bytes a sector of the track takes in a raw file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

struct CueTrackLine {
  int number = 0;        // 0 when the line gives no number
  std::string fileType;  // of the FILE line of its INDEX 01, upper case; empty when no FILE line came before
  bool audio = true;     // AUDIO or CDG; every other mode is data
  uint32_t sectorBytes = kAudioSectorBytes;  // MODE1/2048: 2048; CDG: 2448 (subcode after each sector)
  // Which FILE line (counted from 1) the track's INDEX 01 lies in: a sheet may name one file
  // on two FILE lines, and then they are two files' worth of tracks.
  int fileLine = 0;
  int sheetLine = 0;  // the line of the sheet the TRACK line is, counted from 1
};

// The tracks of a sheet that DecodeCueSheet has decoded.
std::vector<CueTrackLine> ScanCueTracks(std::string_view sheet);

}  // namespace platform::mci
