// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchHome.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/PlayerState.h"
#include "platform/profile/Profile.h"

namespace tarvik::bench {
namespace {
constexpr unsigned kTrimEvery = 256;  // iterations between emptying the logs
constexpr int kTicksToStart = 20;     // PLAY starts at the next tick; a few more are slack
}  // namespace

std::filesystem::path Home() {
  const char* home = std::getenv("TARVIK_HOME");
  if (!home) throw std::runtime_error("TARVIK_HOME is not set");
  return home;
}

void FreshHome(std::string_view output) {
  for (const auto& entry : std::filesystem::directory_iterator(Home()))
    std::filesystem::remove_all(entry.path());
  platform::profile::WritePrivateProfileString("Audio", "Output", std::string(output), "system.ini");
}

RunningPlayer::FreshStart::FreshStart(std::string_view output) {
  FreshHome(output);
  ResetPlayerState();
}

RunningPlayer::RunningPlayer(const std::vector<mcit::DriveSpec>& drives, std::string_view output)
    : fresh(output) {
  mcit::DefineDrives(drives);
  window = &host.Open(player);
  host.Tick();
}

RunningPlayer::~RunningPlayer() {
  host.Destroy();
  mcit::Reset();
}

void RunningPlayer::StartPlaying() {
  player.PressPlay();
  for (int i = 0; i < kTicksToStart && player.changer().Transport() != TransportState::Playing; ++i)
    host.Tick();
  if (player.changer().Transport() != TransportState::Playing)
    throw std::runtime_error("the simulated disc does not play");
}

void RunningPlayer::TrimLogs() {
  if (++sinceTrim_ < kTrimEvery) return;
  sinceTrim_ = 0;
  window->ClearDraws();
  mcit::ClearTraffic();
}

mcit::Toc Disc(int tracks, double seconds) {
  return mcit::TocFromLengths(std::vector<double>(static_cast<size_t>(tracks), seconds));
}

std::vector<mcit::DriveSpec> SixDiscs() {
  std::vector<mcit::DriveSpec> drives;
  for (int slot = 0; slot < 6; ++slot)
    drives.push_back({static_cast<char>('D' + slot), Disc(10 + slot, 200 + 10 * slot)});
  return drives;
}

}  // namespace tarvik::bench
