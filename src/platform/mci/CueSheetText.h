// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a CUE sheet as ripping tools write it, made into what libcue reads: one
// encoding (UTF-8; UTF-16 with a byte-order mark is converted, a UTF-8 mark dropped), one line
// end, a final line break, keywords in capitals, text values quoted, and REM lines and lines
// libcue does not know turned into blank lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::mci {

// The sheet's bytes as UTF-8 (or the single-byte text they were) with "\n" line ends and a
// final "\n"; a TRACK line that only repeats the open track's (cyanrip writes one after the
// FILE line of the track's INDEX 01) is left blank.
std::string DecodeCueSheet(std::string_view bytes);

// A decoded sheet in the form libcue's grammar takes, and for each of its lines the number
// of the decoded sheet's line it comes from.
struct NormalisedCueSheet {
  std::string text;
  std::vector<int> sourceLines;
  std::vector<int> unknownLines;  // lines of the decoded sheet of no keyword a sheet has
};
NormalisedCueSheet NormaliseCueSheet(std::string_view decoded);

// A text a medium gives (a CD-TEXT title) as UTF-8: a text that is not valid UTF-8 is read as
// Windows-1252, the bytes that page leaves undefined left out. (A CUE sheet is made UTF-8 as a
// whole: CueSheetInUtf8.)
std::string AsUtf8(std::string_view text);

// The number a TRACK or INDEX line's rest starts with ("01 AUDIO": 1; "001": 1); a number of
// more than three digits is beyond any disc (1000). Nothing when the rest starts with no number.
std::optional<int> CueNumber(std::string_view rest);

// Line `number` (from 1) of a decoded sheet, as it stands but for its leading and trailing blanks.
std::string CueSheetLine(std::string_view decoded, int number);

// One line of a sheet split into its keyword (in capitals) and the rest (blanks trimmed).
struct CueLine {
  std::string keyword;
  std::string rest;
};
CueLine SplitCueLine(std::string_view line);

// The file name and type word of a FILE line's rest: the name may be quoted and hold blanks;
// the type is the last word, in capitals (when the line gives none, BINARY for a name ending
// in .bin, .img, .raw or .cdr and WAVE for any other).
struct CueFileLine {
  std::string name;
  std::string type;
};
CueFileLine SplitFileLine(std::string_view rest);

}  // namespace platform::mci
