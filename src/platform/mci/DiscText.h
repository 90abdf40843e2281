// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The title a medium carries with it: a CUE sheet's disc-level TITLE and PERFORMER, or the
// CD-TEXT of a real disc. The player shows it for a disc it has no title of its own for.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

// The texts a medium gives its disc and each of its tracks, one line each as TitleLine makes
// them (without the performer), empty where it gives none. tracks[i] is track number i + 1.
struct MediumTexts {
  struct Entry {
    std::string title;
    std::string performer;
    bool operator==(const Entry&) const = default;
  };
  Entry disc;
  std::vector<Entry> tracks;
  bool operator==(const MediumTexts&) const = default;
};

MediumTexts ReadMediumTexts(char driveLetter);
// The texts of a CUE sheet's bytes, read in the code page under which the files it names
// exist in its folder (see CueSheetInUtf8).
MediumTexts CueSheetTexts(const std::string& sheet, const std::filesystem::path& sheetFolder = {});

// What a lookup needs to know of the disc in a drive: its table of contents, and for a disc
// image the image's path (a cover may lie beside it). Nothing for a drive without a disc, and
// for the demo discs, which no service knows.
struct MediumFacts {
  DiscToc toc;
  std::string imagePath;  // "" for a real drive
};
std::optional<MediumFacts> ReadMediumFacts(char driveLetter);

// The medium in the drive with this letter, as the drive table has it now, named in one line
// for a title field: "PERFORMER - TITLE", or the title alone when no performer is given.
// Always valid UTF-8, without line breaks or blanks at the ends. Empty when the medium names
// no title (demo discs, empty drives, discs without CD-TEXT) or cannot be read.
std::string DiscTitleText(char driveLetter);

// The same from the text of a CUE sheet.
std::string CueSheetTitleText(const std::string& sheet);

// The one line made of a performer and a title as a medium gives them (either may be null,
// in UTF-8 or Latin-1, with line breaks and stray blanks).
std::string TitleLine(const char* performer, const char* title);
// One line of text as a medium gives it, for a title or a performer.
std::string TextLine(const char* text);

}  // namespace platform::mci
