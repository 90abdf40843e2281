// SPDX-License-Identifier: GPL-3.0-or-later
// Six drives holding cdrdao TOC images, read by their own threads as at start-up: the time
// until every drive has said what it holds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchHome.h"
#include "platform/mci/CdioDrive.h"
#include "platform/mci/DriveWorker.h"

namespace tarvik::bench {
namespace {

constexpr int kDrives = 6;
constexpr int kTracksPerDisc = 12;
constexpr int kMinutesPerTrack = 4;
constexpr uint64_t kBytesPerMinute = 44100ull * 4 * 60;

// disc<n>.toc over a BIN of the disc's full length, sparse: only the sheet is read at start.
std::string WriteTocImage(int n) {
  const std::filesystem::path bin = Home() / ("disc" + std::to_string(n) + ".bin");
  const std::filesystem::path toc = Home() / ("disc" + std::to_string(n) + ".toc");
  std::ofstream(bin, std::ios::binary).close();
  std::filesystem::resize_file(bin, kBytesPerMinute * kMinutesPerTrack * kTracksPerDisc);
  std::ofstream sheet(toc);
  sheet << "CD_DA\n";
  for (int t = 0; t < kTracksPerDisc; ++t)
    sheet << "TRACK AUDIO\nFILE \"" << bin.filename().string() << "\" " << t * kMinutesPerTrack << ":00:00 "
          << kMinutesPerTrack << ":00:00\n";
  return toc.string();
}

void BM_SixTocImagesReadAtOnce(benchmark::State& bench) {
  FreshHome();
  std::vector<std::string> images;
  for (int n = 0; n < kDrives; ++n) images.push_back(WriteTocImage(n));
  int unread = 0;
  for (auto _ : bench) {
    std::vector<std::unique_ptr<platform::mci::DriveWorker>> workers;
    for (const std::string& image : images)
      workers.push_back(
          std::make_unique<platform::mci::DriveWorker>(std::make_unique<platform::mci::CdioDrive>(image)));
    for (auto& worker : workers) {
      while (worker->View().busy) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      unread += !worker->View().disc->present;
    }
  }
  bench.counters["unread"] = benchmark::Counter(unread, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SixTocImagesReadAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace tarvik::bench
