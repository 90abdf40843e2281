// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole player on the headless host with simulated drives and virtual time: a test
// defines the drives, lets the first tick take the inventory, then presses keys and lets
// ticks pass.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/system/Clock.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace tarvik::testing {

namespace mcit = platform::mci::testing;

class PlayerScenario : public ::testing::Test {
 protected:
  ~PlayerScenario() override {
    host.Destroy();
    mcit::Reset();
    platform::sys::SetWallSecondsForTesting(nullptr);
  }

  // Opens the player on these drives and takes the first tick (the inventory).
  void Start(const std::vector<mcit::DriveSpec>& drives) {
    mcit::DefineDrives(drives);
    window = &host.Open(player);
    host.Tick();
  }
  // One drive, D, with a disc of tracks of these lengths in seconds.
  void StartWithDisc(const std::vector<double>& seconds) { Start({{'D', mcit::TocFromLengths(seconds)}}); }

  // Ticks until done holds; fails the test when it never does (and returns false, so that a
  // caller can stop there with ASSERT_TRUE).
  bool TickUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) host.Tick();
    if (done()) return true;
    ADD_FAILURE() << "still not done after " << limit << " ticks";
    return false;
  }
  // A program of these tracks of slot 0, as the program dialog's OK leaves it: loaded, with
  // its first entry to be taken up at the next tick.
  void LoadProgram(const std::vector<int>& tracks) {
    for (size_t i = 0; i < tracks.size(); ++i) {
      state.playList[i].disc = 0;
      state.playList[i].track = static_cast<int8_t>(tracks[i]);
    }
    state.playCount = static_cast<int32_t>(tracks.size());
    state.modes.SetProgram(ProgramMode::Idle);
    state.playIndex = -1;
  }
  bool Plays(unsigned track) const {
    return player.changer().Transport() == TransportState::Playing && state.currentTrack == track;
  }

  // The plays sent since the last ClearTraffic.
  std::vector<mcit::TrafficEntry> PlayCommands() const {
    std::vector<mcit::TrafficEntry> plays;
    for (const auto& entry : mcit::Traffic())
      if (entry.command == platform::mci::MCI_PLAY) plays.push_back(entry);
    return plays;
  }
  static uint32_t From(uint32_t track, uint32_t min, uint32_t sec) {
    return platform::mci::MCI_MAKE_TMSF(track, min, sec, 1);
  }
  uint16_t At(Point p) const { return window->BitmapAt(p.x, p.y); }

  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  platform::ui::HeadlessWindow* window = nullptr;
  PlayerState& state = State();
};

}  // namespace tarvik::testing
