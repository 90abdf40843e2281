// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every fuzz target needs: a Windows directory of the run's own, made once per process,
// so that the profile functions and the drive table never touch the user's files; and a
// check that stops the run, as a crash would, when a property of the player does not hold.

#include <filesystem>
#include <string>

namespace tarvik::fuzz {

// The folder (set as TARVIK_HOME), created on first use and emptied at exit.
const std::filesystem::path& Home();
void WriteFile(const std::filesystem::path& path, const std::string& data);

// Ends the process with the broken property's name, so libFuzzer keeps the input.
void Check(bool holds, const char* property);

}  // namespace tarvik::fuzz
