// SPDX-License-Identifier: GPL-3.0-or-later
// A change the player could not write into its settings files is told once, naming the file
// and why: at the start (the settings written back), while it runs (the volume kept) and at
// the exit (the input choice, [mci] put back).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "panel/PanelPoints.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"
#include "support/Unprivileged.h"

namespace {

using platform::ui::HeadlessHost;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace fs = std::filesystem;
namespace mcit = platform::mci::testing;

constexpr const char* kSystemBefore = "[mci]\ncdaudio=mcicda.drv\n[Audio]\nOutput=null\n";

void MakeReadOnly(const fs::path& file) { fs::permissions(file, fs::perms::owner_read); }

// Pads the file with a comment to exactly the largest size that is read.
void GrowToTheLimit(const fs::path& file) {
  std::string text = ReadFile(file);
  WriteFile(file,
            text + ";" + std::string(platform::profile::kMaxProfileBytes - text.size() - 2, 'x') + "\n");
}

// The texts of the message boxes of one run of the player, with `during` done between ticks.
std::vector<std::string> RunPlayer(const std::function<void(HeadlessHost&)>& during) {
  HeadlessHost host;
  mcit::DefineDrives({{'D', mcit::TocFromLengths({30, 40})}});
  host.SetModalScript([&](HeadlessHost& h, platform::ui::HeadlessWindow&) {
    h.Tick(3);
    during(h);
    h.Tick(3);
    h.SysCommand(platform::ui::SC_CLOSE);
  });
  tarvik::PlayerApp app;
  app.InitInstance("");
  app.ExitInstance();
  mcit::Reset();
  std::vector<std::string> texts;
  for (const auto& message : host.Messages()) texts.push_back(message.text);
  return texts;
}

std::string Joined(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& text : texts) all += "[" + text + "]";
  return all;
}

TEST(UnwrittenSettingsTest, EachFailedWriteIsToldOnceWithItsFileAndWhy) {
  struct Case {
    const char* name;
    const char* file;
    const char* reason;                         // after "Cannot write FILE: "
    std::function<void()> before;               // before the start
    std::function<void(HeadlessHost&)> during;  // while the player runs
  } cases[] = {
      {"the settings written back into a read-only file", "TARVIK.INI", "The file is read-only",
       [] {
         WriteFile(Home() / "TARVIK.INI", "[Config]\nTimer=350\n");
         MakeReadOnly(Home() / "TARVIK.INI");
       },
       [](HeadlessHost&) {}},
      {"a temporary file blocked by a folder", "TARVIK.INI", "Cannot create a file beside it: File exists",
       [] { fs::create_directory(Home() / ".TARVIK.INI.new"); }, [](HeadlessHost&) {}},
      {"the volume kept in a file made read-only", "SYSTEM.INI", "The file is read-only", [] {},
       [](HeadlessHost& h) {
         MakeReadOnly(Home() / "SYSTEM.INI");
         for (int step = 0; step < 3; ++step) {
           h.Click(tarvik::testing::kVolumeUp);
           h.Tick(2);
         }
       }},
      {"the input choice saved at the exit", "TARVIK.INI", "The file is read-only", [] {},
       [](HeadlessHost&) { MakeReadOnly(Home() / "TARVIK.INI"); }},
      {"[mci] put back into a file grown to the limit", "SYSTEM.INI", "It would grow larger than 16 MB",
       [] {}, [](HeadlessHost&) { GrowToTheLimit(Home() / "SYSTEM.INI"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tarvik::testing::MakeFreshHome();
    WriteFile(Home() / "SYSTEM.INI", kSystemBefore);
    c.before();
    std::vector<std::string> texts = RunPlayer(c.during);
    ASSERT_EQ(texts.size(), 1u) << Joined(texts);
    std::string told = "Cannot write " + (Home() / c.file).string() + ": " + c.reason + ".";
    EXPECT_NE(texts[0].find(told), std::string::npos) << texts[0];
  }
}

// A SYSTEM.INI grown past the limit while the player ran cannot be read at the exit to put
// [mci] back: that is told too.
TEST(UnwrittenSettingsTest, AFileGrownPastTheLimitIsToldAtTheExit) {
  WriteFile(Home() / "SYSTEM.INI", kSystemBefore);
  std::vector<std::string> texts = RunPlayer([](HeadlessHost&) {
    std::string text = ReadFile(Home() / "SYSTEM.INI");
    WriteFile(Home() / "SYSTEM.INI",
              text + ";" + std::string(platform::profile::kMaxProfileBytes, 'x') + "\n");
  });
  ASSERT_EQ(texts.size(), 1u) << Joined(texts);
  std::string told = "Cannot read " + (Home() / "SYSTEM.INI").string() + ": it is larger than 16 MB.";
  EXPECT_NE(texts[0].find(told), std::string::npos) << texts[0];
}

// The next start finds [mci] still put aside, and puts it back.
TEST(UnwrittenSettingsTest, MciEntriesNotPutBackStayForTheNextRun) {
  WriteFile(Home() / "SYSTEM.INI", kSystemBefore);
  RunPlayer([](HeadlessHost&) { GrowToTheLimit(Home() / "SYSTEM.INI"); });
  std::string left = ReadFile(Home() / "SYSTEM.INI");
  EXPECT_LE(left.size(), platform::profile::kMaxProfileBytes);
  EXPECT_NE(left.find(";cdaudio=mcicda.drv"), std::string::npos);
}

// Root writes into any folder; nobody cannot write into a read-only one.
TEST(UnwrittenSettingsTest, AReadOnlySettingsFolderIsTold) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs a second user";
  for (const fs::path& folder : {Home(), tarvik::testing::RuntimeDir()})
    ASSERT_EQ(::chown(folder.c_str(), tarvik::testing::kNobody, tarvik::testing::kNobody), 0);
  WriteFile(Home() / "TARVIK.INI", "[Config]\nTimer=350\n");
  WriteFile(Home() / "SYSTEM.INI", "[Audio]\nOutput=null\n");
  ASSERT_EQ(::chown((Home() / "TARVIK.INI").c_str(), tarvik::testing::kNobody, tarvik::testing::kNobody), 0);
  fs::permissions(Home(), fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_TRUE(tarvik::testing::HoldsAsUnprivilegedUser([] {
    std::vector<std::string> texts = RunPlayer([](HeadlessHost&) {});
    std::string told = "Cannot write " + (Home() / "TARVIK.INI").string() +
                       ": Cannot create a file beside it: Permission denied.";
    return texts.size() == 1 && texts[0].find(told) != std::string::npos;
  }));
}

}  // namespace
