// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder of the running executable, where the files that travel with it are looked for
// first (the manual, the fetching helper).

#include <filesystem>

namespace platform::sys {

// From /proc/self/exe; empty when it cannot be read.
std::filesystem::path ExecutableFolder();

}  // namespace platform::sys
