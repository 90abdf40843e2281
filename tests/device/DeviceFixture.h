// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A changer of simulated drives for the device operations: a headless host (message boxes
// recorded, beeps counted, virtual time) and a player object without a window, as the dialogs
// use one. Each test defines the discs of its slots; slot n is drive letter D + n.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/PlayerWindow.h"
#include "config/MessageTexts.h"
#include "platform/mci/MciTesting.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace tarvik::device_test {

namespace mcit = platform::mci::testing;
using platform::mci::testing::Toc;

// The disc's numbers as the audio CD standard gives them, stated here again so that the
// device's own arithmetic is checked against them rather than against itself.
inline constexpr uint32_t kFramesPerMinute = 60 * 75;

// An absolute address in frames.
constexpr uint32_t Frames(uint32_t minutes, uint32_t seconds, uint32_t frames) {
  return minutes * kFramesPerMinute + seconds * 75 + frames;
}

inline constexpr uint32_t kFirstTrackStart = 150;  // 00:02:00, as on a pressed disc

// A disc of tracks with the given lengths in frames, the first at 00:02:00.
inline Toc DiscOfFrames(const std::vector<uint32_t>& lengths, uint8_t firstTrack = 1) {
  Toc toc;
  toc.firstTrack = firstTrack;
  uint32_t at = kFirstTrackStart;
  for (uint32_t length : lengths) {
    toc.trackStarts.push_back(at);
    at += length;
  }
  toc.leadOut = at;
  return toc;
}

// The same with lengths in whole seconds.
inline Toc Disc(const std::vector<uint32_t>& seconds, uint8_t firstTrack = 1) {
  std::vector<uint32_t> frames;
  for (uint32_t s : seconds) frames.push_back(s * 75);
  return DiscOfFrames(frames, firstTrack);
}

// Names the cases of a (case, debug mode) table after the case and the mode.
struct NameWithDebugMode {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "InDebugMode" : "");
  }
};

class DeviceTest : public ::testing::Test {
 protected:
  ~DeviceTest() override { mcit::Reset(); }

  // Defines one drive per entry (none: an empty drive), without opening anything.
  void DefineSlots(const std::vector<std::optional<Toc>>& discs) {
    std::vector<mcit::DriveSpec> drives;
    for (size_t n = 0; n < discs.size(); ++n) drives.push_back({static_cast<char>('D' + n), discs[n]});
    mcit::DefineDrives(drives);
  }

  // Defines the drives, takes the inventory and makes `slot` current with its disc read, so
  // that every field describes that slot; then forgets the traffic, messages and beeps.
  void LoadChanger(const std::vector<std::optional<Toc>>& discs, int slot = 0) {
    DefineSlots(discs);
    player.changer().TakeInventory();
    player.changer().SelectDisc(slot);
    Forget();
  }

  void Forget() {
    mcit::ClearTraffic();
    host.ClearMessages();
    host.ClearBeeps();
  }

  static void SetModeLetter(char letter) { State().modeLetter = {letter, '\0'}; }

  // The commands sent since the last Forget, of one kind.
  static std::vector<mcit::TrafficEntry> Sent(uint32_t command) {
    std::vector<mcit::TrafficEntry> sent;
    for (const mcit::TrafficEntry& entry : mcit::Traffic())
      if (entry.command == command) sent.push_back(entry);
    return sent;
  }

  std::vector<std::string> MessagesShown() const {
    std::vector<std::string> texts;
    for (const platform::ui::MessageRecord& message : host.Messages()) texts.push_back(message.text);
    return texts;
  }

  std::string CheckDiscText() const { return std::string(player.MessageText(MsgCheckDisc)); }

  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
};

}  // namespace tarvik::device_test
