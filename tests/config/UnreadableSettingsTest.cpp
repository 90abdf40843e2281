// SPDX-License-Identifier: GPL-3.0-or-later
// A start with settings files that cannot be read whole: one message names them, the player
// runs on its defaults, and the files are left exactly as they were.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/PlayerApp.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace mcit = platform::mci::testing;

TEST(UnreadableSettingsTest, TheStartNamesEachFileOnceAndWritesNeither) {
  ASSERT_EQ(::mkfifo((Home() / "TARVIK.INI").c_str(), 0600), 0);
  const std::string system = "[mci]\ncdaudio=mcicda.drv\n[Drives]\nD=/dev/sr0\n" + std::string(70'000, '\n');
  WriteFile(Home() / "SYSTEM.INI", system);
  platform::profile::testing::SetReadFault(std::pair<size_t, int>{64 * 1024, EIO});

  platform::ui::HeadlessHost host;
  mcit::DefineDrives({{'D', mcit::TocFromLengths({30, 40})}});
  int timer = 0;
  host.SetModalScript([&](platform::ui::HeadlessHost& h, platform::ui::HeadlessWindow& w) {
    timer = static_cast<int>(w.TimerPeriod(1));
    h.Tick(5);
    h.SysCommand(platform::ui::SC_CLOSE);
  });
  tarvik::PlayerApp app;
  EXPECT_TRUE(app.InitInstance(""));
  app.ExitInstance();
  platform::profile::testing::SetReadFault(std::nullopt);

  ASSERT_EQ(host.Messages().size(), 1u);
  const std::string& text = host.Messages()[0].text;
  EXPECT_NE(text.find((Home() / "TARVIK.INI").string() + ": it is a named pipe"), std::string::npos) << text;
  EXPECT_NE(text.find((Home() / "SYSTEM.INI").string() + ": Input/output error"), std::string::npos) << text;
  EXPECT_EQ(timer, 200) << "the default tick";
  struct stat st {};
  ASSERT_EQ(::stat((Home() / "TARVIK.INI").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(ReadFile(Home() / "SYSTEM.INI") == system) << "SYSTEM.INI changed";
  mcit::Reset();
}

}  // namespace
