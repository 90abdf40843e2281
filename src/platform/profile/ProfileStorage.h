// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The profile file on disk: read whole or not at all, and replaced atomically through any
// link that leads to it.

#include <sys/stat.h>

#include <string>

namespace platform::profile {

struct FileContent {
  bool exists = false;   // false: no such file (a link that leads nowhere included)
  struct stat stamp {};  // of the file read, to see later whether it changed
  std::string bytes;
  std::string problem;  // why it could not be read whole; empty when it was
};

FileContent ReadWholeFile(const std::string& path);

// Writes data to a temporary file beside the file that path names (at the end of its links),
// flushes it to disk and renames it over that file. Returns why it failed, empty on success;
// data larger than kMaxProfileBytes, which would not be read back, is refused.
std::string ReplaceFile(const std::string& path, const std::string& data);

}  // namespace platform::profile
