// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up inventory over a changer of six drives that hold disc images: CUE sheets
// with one BIN file of raw CD audio each, written here into the Windows directory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchHome.h"
#include "engine/PlayerState.h"
#include "platform/mci/MciDriver.h"
#include "platform/profile/Profile.h"

namespace tarvik::bench {
namespace {

constexpr int kDrives = 6;
constexpr int kTracksPerDisc = 12;
constexpr int kSecondsPerTrack = 2;  // the sheets are read, not the audio: short is enough
constexpr size_t kBytesPerSecond = 44100 * 4;

std::string IndexTime(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:00", seconds / 60, seconds % 60);
  return text;
}

// disc<n>.cue and disc<n>.bin in the Windows directory; the BIN holds a quiet ramp.
std::filesystem::path WriteImage(int n) {
  const std::filesystem::path bin = Home() / ("disc" + std::to_string(n) + ".bin");
  const std::filesystem::path cue = Home() / ("disc" + std::to_string(n) + ".cue");
  std::vector<char> audio(kBytesPerSecond * kSecondsPerTrack * kTracksPerDisc);
  for (size_t i = 0; i < audio.size(); ++i) audio[i] = static_cast<char>(i % 64);
  std::ofstream(bin, std::ios::binary).write(audio.data(), static_cast<std::streamsize>(audio.size()));
  std::ofstream sheet(cue);
  sheet << "FILE \"" << bin.filename().string() << "\" BINARY\n";
  for (int t = 0; t < kTracksPerDisc; ++t) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", t + 1);
    sheet << "  TRACK " << number << " AUDIO\n    INDEX 01 " << IndexTime(t * kSecondsPerTrack) << "\n";
  }
  return cue;
}

void SixImageDrives() {
  FreshHome();
  for (int n = 0; n < kDrives; ++n) {
    std::string letter(1, static_cast<char>('D' + n));
    platform::profile::WritePrivateProfileString("Drives", letter, WriteImage(n).string(), "system.ini");
  }
}

// As at start-up: no device known yet, so every sheet and image is opened and read.
void BM_TakeInventoryFirst(benchmark::State& bench) {
  SixImageDrives();
  ResetPlayerState();
  tarvik::Changer changer;
  PlayerWindow player{changer};  // no window: only the device work is measured
  for (auto _ : bench) {
    bench.PauseTiming();
    platform::mci::ForgetAllDevices();
    bench.ResumeTiming();
    player.changer().TakeInventory();
  }
  if (player.changer().DiscsPresent() != kDrives) bench.SkipWithError("the images were not all found");
  bench.counters["discs"] = player.changer().DiscsPresent();
  platform::mci::ForgetAllDevices();
}
BENCHMARK(BM_TakeInventoryFirst)->Unit(benchmark::kMicrosecond);

// Again while running (no disc anywhere makes the tick repeat it): the drives' devices are
// known, the six ids are closed and opened again and every disc is read.
void BM_TakeInventoryAgain(benchmark::State& bench) {
  SixImageDrives();
  ResetPlayerState();
  tarvik::Changer changer;
  PlayerWindow player{changer};
  for (auto _ : bench) player.changer().TakeInventory();
  if (player.changer().DiscsPresent() != kDrives) bench.SkipWithError("the images were not all found");
  platform::mci::ForgetAllDevices();
}
BENCHMARK(BM_TakeInventoryAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvik::bench
