// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A Windows directory (TARVIK_HOME) and runtime folder (XDG_RUNTIME_DIR) of the test's own.

#include <filesystem>
#include <string>

namespace tarvik::testing {

void MakeFreshHome();
void RemoveHome();
std::filesystem::path Home();
std::filesystem::path RuntimeDir();

// The whole text of a file, or "" when it does not exist.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);

}  // namespace tarvik::testing
