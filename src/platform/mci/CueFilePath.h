// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finding the file a CUE sheet's FILE line names, as the sheet's writer meant it: relative
// to the sheet's folder, with Windows' backslashes as folder separators, in any letter case,
// and, for a sound file, under another extension when the rip was compressed afterwards
// ("01.wav" found as "01.flac").

#include <filesystem>
#include <string>

namespace platform::mci {

// The path to open: the first of those that exists, else the name as the sheet gives it.
std::filesystem::path ResolveCueFile(const std::filesystem::path& sheetFolder, const std::string& name,
                                     bool soundFile);

}  // namespace platform::mci
