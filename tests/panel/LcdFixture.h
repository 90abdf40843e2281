// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player window open on the headless host with the artwork and no ticks taken, so a
// test can set the player record and look at what the LCD operations draw where.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "platform/auxaudio/AuxAudio.h"
#include "platform/mci/MciTesting.h"
#include "platform/ui/headless/HeadlessHost.h"

namespace tarvik::testing {

class LcdFixture : public ::testing::Test {
 protected:
  LcdFixture() : window(host.Open(player)) {
    player.shell.startupPending = false;  // as after the first tick found a disc
    player.engine.lcdCovered = false;
    TakeInventoryOf(1);
    window.ClearDraws();
  }
  ~LcdFixture() override {
    host.Destroy();
    platform::mci::testing::Reset();
  }

  // The inventory of a changer whose drive D holds a disc or none (discs 1 or 0); the LCD's
  // notices follow what it found.
  void TakeInventoryOf(int discs) {
    std::optional<platform::mci::testing::Toc> disc;
    if (discs > 0) disc = platform::mci::testing::TocFromLengths({60});
    platform::mci::testing::DefineDrives({{'D', disc}});
    player.changer().TakeInventory();
  }

  // The id of the image at a panel point, and at the units digit of a two-digit field.
  uint16_t At(Point p) const { return window.BitmapAt(p.x, p.y); }
  uint16_t UnitsAt(Point p) const { return window.BitmapAt(p.x + 20, p.y); }

  // Volume devices of the test's own, whatever sound card the machine has.
  platform::auxaudio::testing::TestMixer mixer{platform::auxaudio::testing::StandardDevices()};
  platform::ui::HeadlessHost host;
  tarvik::Changer changer;
  PlayerWindow player{changer};
  platform::ui::HeadlessWindow& window;
  const PanelLayout& layout = player.layout;
};

}  // namespace tarvik::testing
