// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every benchmark stands on: a Windows directory of its own in a temporary folder, with
// the sound going nowhere, and the player on the headless host with simulated drives.

#include <filesystem>
#include <string_view>
#include <vector>

#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace tarvik::bench {

namespace mcit = platform::mci::testing;

// The temporary Windows directory ($TARVIK_HOME), made by the benchmarks' main.
std::filesystem::path Home();
// Empties the Windows directory and writes a SYSTEM.INI whose sound output is `output`.
void FreshHome(std::string_view output = "null");

// The player with its window open on the headless host, in a fresh Windows directory with a
// fresh player record, after its first tick took the inventory of these drives. The draw log and the MCI
// traffic a test would look at are emptied now and then, so that a long run measures the player and not a
// growing log.
class RunningPlayer {
 public:
  // `output`: SYSTEM.INI [Audio] Output, silent by default.
  explicit RunningPlayer(const std::vector<mcit::DriveSpec>& drives, std::string_view output = "null");
  ~RunningPlayer();
  RunningPlayer(const RunningPlayer&) = delete;
  RunningPlayer& operator=(const RunningPlayer&) = delete;

  // Presses PLAY and ticks until the disc plays.
  void StartPlaying();
  // Empties the logs every so often; call once per iteration.
  void TrimLogs();

  // Made first, so that the player below reads its settings from the fresh home.
  struct FreshStart {
    explicit FreshStart(std::string_view output);
  } fresh;
  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  platform::ui::HeadlessWindow* window = nullptr;

 private:
  unsigned sinceTrim_ = 0;
};

// A disc of `tracks` tracks of `seconds` each.
mcit::Toc Disc(int tracks, double seconds);
// Six drives D to I, each with a disc.
std::vector<mcit::DriveSpec> SixDiscs();

}  // namespace tarvik::bench
