// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder that holds the player's profile file and the platform's SYSTEM.INI:
// $TARVIK_HOME, else $XDG_CONFIG_HOME/tarvik (when that is an absolute path), else
// $HOME/.config/tarvik, with the home folder taken from the password database when HOME is not
// set. Created on first use, open to its owner only.

#include <filesystem>
#include <string>
#include <string_view>

namespace platform::sys {

std::filesystem::path WindowsDirectory();

// Why the Windows directory must not be used, in words for a message box ("it belongs to
// another user"); empty when it is fine (see PrivateFolderProblem).
std::string WindowsDirectoryProblem();

// The path of a file named without a folder ("system.ini", "TARVIK.INI"): it lives in the
// Windows directory under its name in capitals, as the platform's file names are not
// case-sensitive. A name with a folder in it is used as given.
std::filesystem::path ResolveSystemFile(std::string_view name);

// The folder for what the player keeps only to save asking again (cover art): $XDG_CACHE_HOME/
// tarvik (when that is an absolute path), else $HOME/.cache/tarvik. Created on first use, open
// to its owner only; empty when there is no home folder.
std::filesystem::path CacheDirectory();

}  // namespace platform::sys
