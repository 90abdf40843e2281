// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a user would type the command of this program, for hints printed on the terminal.

#include <string>

namespace platform::sys {

// The bare name when looking that name up on PATH finds this very executable (an installed
// program), else the path it was started by (build/tarvik).
std::string CommandName(const char* startedAs);

}  // namespace platform::sys
