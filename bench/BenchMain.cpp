// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' main: a temporary Windows directory and runtime folder for the whole run,
// the program's resources installed, and everything removed at the end.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "BenchHome.h"
#include "platform/ui/Resources.h"
#include "resources/ResourceTable.h"

int main(int argc, char** argv) {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvik-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  const std::filesystem::path root = pattern;
  std::filesystem::create_directories(root / "home");
  std::filesystem::create_directories(root / "run");
  setenv("TARVIK_HOME", (root / "home").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
  platform::ui::InstallResources(&tarvik::resources::Table());

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  std::filesystem::remove_all(root);
  return 0;
}
