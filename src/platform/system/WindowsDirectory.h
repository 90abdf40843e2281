#pragma once
// The folder that holds the player's profile file and the platform's SYSTEM.INI:
// $TARVIK_HOME, else $XDG_CONFIG_HOME/tarvik, else $HOME/.config/tarvik. Created on first use.

#include <filesystem>
#include <string_view>

namespace platform::sys {

std::filesystem::path WindowsDirectory();

// The path of a file named without a folder ("system.ini", "TARVIK.INI"): it lives in the
// Windows directory under its name in capitals, as the platform's file names are not
// case-sensitive. A name with a folder in it is used as given.
std::filesystem::path ResolveSystemFile(std::string_view name);

}  // namespace platform::sys
