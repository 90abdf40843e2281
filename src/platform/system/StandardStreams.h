// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three standard descriptors, as a program started by a desktop or a service may find
// them: closed. Left closed, the next file opened takes their number (the X connection would
// become descriptor 2, and a library's warning to stderr would go into the display's socket).

#include <cstdio>
#include <string_view>

namespace platform::sys {

// Opens /dev/null onto each of descriptors 0, 1 and 2 that is closed. Call first in main,
// before anything opens a file.
void OpenClosedStandardStreams();

// Writes text to stream and flushes it; false when not all of it reached the stream's file
// (a full disk, a closed pipe).
bool WriteWhole(std::FILE* stream, std::string_view text);

}  // namespace platform::sys
