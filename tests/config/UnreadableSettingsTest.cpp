// SPDX-License-Identifier: GPL-3.0-or-later
// A start with a settings file that cannot be read whole: one message names it, the player
// runs on its defaults, and the file is left exactly as it was.

#include <gtest/gtest.h>

#include <cerrno>

#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace mcit = platform::mci::testing;

TEST(UnreadableSettingsTest, TheStartNamesTheFileAndLeavesItWhole) {
  // Programs and titles enough for the read to fail partway, [Config] at the end.
  std::string settings;
  for (int n = 0; n < 2000; ++n)
    settings += "[Program " + std::to_string(n) + "]\ndiscNo=1 2 3 4 5 6\ntrackNo=1 2 3 4 5 6\n";
  settings += "[Config]\nTimer=350\n";
  WriteFile(Home() / "TARVIK.INI", settings);
  const std::string system = "[mci]\ncdaudio=mcicda.drv\n[Audio]\nOutput=null\n";
  WriteFile(Home() / "SYSTEM.INI", system);
  platform::profile::testing::SetReadFault(std::pair<size_t, int>{64 * 1024, EIO});

  platform::ui::HeadlessHost host;
  mcit::DefineDrives({{'D', mcit::TocFromLengths({30, 40})}});
  unsigned timer = 0;
  std::string duringTheRun;
  host.SetModalScript([&](platform::ui::HeadlessHost& h, platform::ui::HeadlessWindow& w) {
    timer = w.TimerPeriod(tarvik::kTickTimerId);
    h.Tick(5);
    duringTheRun = ReadFile(Home() / "SYSTEM.INI");
    h.SysCommand(platform::ui::SC_CLOSE);
  });
  tarvik::PlayerApp app;
  EXPECT_TRUE(app.InitInstance(""));
  app.ExitInstance();
  platform::profile::testing::SetReadFault(std::nullopt);

  ASSERT_EQ(host.Messages().size(), 1u);
  const std::string& text = host.Messages()[0].text;
  EXPECT_NE(text.find((Home() / "TARVIK.INI").string() + ": Input/output error"), std::string::npos) << text;
  EXPECT_EQ(timer, 200u) << "the default tick";
  EXPECT_TRUE(ReadFile(Home() / "TARVIK.INI") == settings) << "TARVIK.INI changed";
  // SYSTEM.INI could be read whole: its entries are swapped and put back as ever.
  EXPECT_NE(duringTheRun.find("cdaudio0=mcicda.drv 0"), std::string::npos) << duringTheRun;
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), system);
  mcit::Reset();
}

}  // namespace
