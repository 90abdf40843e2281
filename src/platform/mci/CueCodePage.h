// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The code page of a CUE sheet that is not UTF-8. Ripping tools on Windows write the system's
// ANSI code page (Windows-1252 in the west, 1251 on a Russian system, 932 on a Japanese one),
// and the sheet does not say which: the page is the one under which the files it names exist
// beside it, and its titles are read in the same page.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::mci {

// Text in a code page iconv knows ("CP1252"), as UTF-8. Nothing when a byte of it is not of
// that page, unless `dropStrayBytes`: then such bytes are left out.
std::optional<std::string> CodePageToUtf8(std::string_view text, const char* codePage,
                                          bool dropStrayBytes = false);

struct Utf8CueSheet {
  std::string text;                // the sheet in UTF-8
  std::string codePage = "UTF-8";  // the page it was read in
  // False for a sheet not in UTF-8 that names files with letters beyond ASCII, none of which
  // exists under any of the pages tried.
  bool namesFound = true;
};

// A sheet that DecodeCueSheet has decoded, in UTF-8: as it stands when it is valid UTF-8,
// else in the first of Windows-1252, 1251, 1250, 932, 936, 949, 950 and KOI8-R that reads
// every byte of it and under which the most of its file names beyond ASCII exist in
// `sheetFolder` (the first that reads it when it names none).
Utf8CueSheet CueSheetInUtf8(std::string_view decoded, const std::filesystem::path& sheetFolder);

// The words that tell a user how to mend a sheet whose names were found in no code page.
extern const char* const kSaveAsUtf8Advice;

}  // namespace platform::mci
