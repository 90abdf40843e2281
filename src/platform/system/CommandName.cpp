// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command as found on PATH.

#include "platform/system/CommandName.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace platform::sys {
namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error) && !error;
}

// The first executable of that name on PATH, as the shell would find it.
fs::path FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "";
  while (!dirs.empty()) {
    size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    fs::path candidate = fs::path(dir.empty() ? "." : std::string(dir)) / name;
    std::error_code error;
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace

std::string CommandName(const char* startedAs) {
  std::string started = startedAs ? startedAs : "";
  std::string name = fs::path(started).filename().string();
  if (name.empty()) return started;
  fs::path found = FindOnPath(name);
  if (!found.empty() && SameFile(found, "/proc/self/exe")) return name;
  return started;
}

}  // namespace platform::sys
