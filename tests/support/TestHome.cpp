// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TestHome.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvik::testing {
namespace {
std::filesystem::path home;
std::filesystem::path runtime;
int counter = 0;
}  // namespace

void MakeFreshHome() {
  std::filesystem::path base =
      std::filesystem::temp_directory_path() /
      ("tarvik-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(base);
  home = base / "home";
  runtime = base / "run";
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(runtime);
  ::setenv("TARVIK_HOME", home.c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (base / "cache").c_str(), 1);  // covers a test fetches
}

void RemoveHome() {
  std::error_code ignored;
  if (!home.empty()) std::filesystem::remove_all(home.parent_path(), ignored);
}

std::filesystem::path Home() { return home; }
std::filesystem::path RuntimeDir() { return runtime; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace tarvik::testing
