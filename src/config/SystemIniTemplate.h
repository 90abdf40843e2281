// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SYSTEM.INI as the first start makes it: the sound setting the player uses, and the drive
// table and the zoom explained in comments, so that a user adding a drive finds the file and
// its form where the player reads it. The drive table is an example only: a [Drives] section
// would take the place of the CD drives found and of the demo changer.

#include <string_view>

namespace tarvik {

// The file's text.
std::string_view SystemIniTemplate();

// Makes SYSTEM.INI with that text when there is none; a file that is there stays as it is.
// A folder that cannot take it leaves the player on its defaults, as with no file.
void WriteFirstSystemIni();

}  // namespace tarvik
