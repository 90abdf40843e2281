// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tarvik::fuzz {
namespace {

struct Folder {
  Folder() {
    // /dev/shm keeps the many small writes of a run off the disk.
    std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    // The process id keeps fuzzers running side by side out of each other's folder.
    path = base / ("tarvik-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    ::setenv("TARVIK_HOME", path.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
  }
  ~Folder() {
    std::error_code ignored;
    // With an error_code the removal reports failure instead of throwing, which a destructor must
    // not do.
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

const std::filesystem::path& Home() {
  // Built by the first call, which also sets the environment variables, so call Home() before
  // using the profile functions.
  static Folder folder;
  return folder.path;
}

void WriteFile(const std::filesystem::path& path, const std::string& data) {
  // Truncation matters when an input is shorter than the last one written to the same path.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

}  // namespace tarvik::fuzz
