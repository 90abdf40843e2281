// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libcdio looks for the files a cdrdao TOC sheet names in the current folder, not beside the
// sheet: it is given a copy of the sheet whose relative file names are made absolute.

#include <string>
#include <string_view>

namespace platform::mci {

// The sheet with folder (ending in '/') put before every relative name of a FILE, AUDIOFILE
// or DATAFILE statement. A plain scan: a sheet of any size is read in one pass and no name,
// however long, costs more than its own length.
std::string SheetWithFilesIn(std::string_view sheet, std::string_view folder);

}  // namespace platform::mci
