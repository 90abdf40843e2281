// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's private INI file: the executable's base name in capitals with ".INI", kept in
// the Windows directory and reached through the profile functions by that bare name.

#include <string>
#include <string_view>

namespace tarvik {

// "TARVIK.INI" unless the program was started under another name.
const std::string& ProfileFile();
// Derives the profile file's name from the program's path (argv[0]).
void SetProfileFileFromProgram(std::string_view programPath);

}  // namespace tarvik
