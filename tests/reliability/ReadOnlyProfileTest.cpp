// SPDX-License-Identifier: GPL-3.0-or-later
// A profile file the user made read-only is left exactly as it is: the player still reads
// its settings, and says once that the write-back of the settings at start-up failed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace fs = std::filesystem;
namespace mcit = platform::mci::testing;

TEST(ReadOnlyProfileTest, AWriteToAReadOnlyFileIsRefusedAndItsPermissionsKept) {
  WriteFile(Home() / "TARVIK.INI", "[Config]\nTimer=350\n");
  fs::permissions(Home() / "TARVIK.INI", fs::perms::owner_read | fs::perms::group_read);
  EXPECT_FALSE(platform::profile::WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI"));
  EXPECT_EQ(platform::profile::LastWriteError(), "The file is read-only");
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), "[Config]\nTimer=350\n");

  // A writable file keeps its own permissions through a write.
  fs::permissions(Home() / "TARVIK.INI", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(platform::profile::WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI"));
  EXPECT_EQ(fs::status(Home() / "TARVIK.INI").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(ReadOnlyStartTest, TheSettingsWriteBackOnReadOnlyFilesIsToldOnce) {
  const std::string settings = "[Config]\nTimer=350\nSkipTime=5\n[Message]\nmsg5=Check the disc, please.\n";
  const std::string system = "[mci]\ncdaudio=mcicda.drv\n";
  WriteFile(Home() / "TARVIK.INI", settings);
  WriteFile(Home() / "SYSTEM.INI", system);
  for (const char* name : {"TARVIK.INI", "SYSTEM.INI"}) fs::permissions(Home() / name, fs::perms::owner_read);

  platform::ui::HeadlessHost host;
  mcit::DefineDrives({{'D', mcit::TocFromLengths({30, 40})}});
  tarvik::Changer changer;
  tarvik::PlayerWindow player{changer};
  tarvik::PlayerState& state = tarvik::State();
  platform::ui::HeadlessWindow& window = host.Open(player);
  host.Tick(10);
  ASSERT_EQ(host.Messages().size(), 1u);
  for (const char* name : {"TARVIK.INI", "SYSTEM.INI"}) {
    std::string told = "Cannot write " + (Home() / name).string() + ": The file is read-only.";
    EXPECT_NE(host.Messages()[0].text.find(told), std::string::npos) << host.Messages()[0].text;
  }
  EXPECT_EQ(window.TimerPeriod(tarvik::kTickTimerId), 350u);
  EXPECT_EQ(player.settings.skipTime, 5);
  EXPECT_STREQ(state.messageTexts[5].data(), "Check the disc, please.");
  EXPECT_EQ(player.changer().TrackCount(), 2u);
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), settings);
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), system);
  host.Destroy();
  mcit::Reset();
}

}  // namespace
