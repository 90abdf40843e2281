// SPDX-License-Identifier: GPL-3.0-or-later
// What a start does with SYSTEM.INI: the first makes it, with the drive table an example in
// comments only, and a start with more drives than the changer holds names those left out.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayerApp.h"
#include "config/SystemIniTemplate.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"

namespace {

using platform::ui::HeadlessHost;
using platform::ui::HeadlessWindow;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

// One start that ends as soon as the window runs; the messages it showed.
std::vector<std::string> StartOnce() {
  HeadlessHost host;
  host.SetModalScript([](HeadlessHost& h, HeadlessWindow&) { h.SysCommand(platform::ui::SC_CLOSE); });
  tarvik::PlayerApp app;
  EXPECT_TRUE(app.InitInstance(""));
  app.ExitInstance();
  std::vector<std::string> texts;
  for (const auto& message : host.Messages()) texts.push_back(message.text);
  return texts;
}

TEST(FirstStartTest, MakesSystemIniWithTheSoundSettingAndTheDriveTableInCommentsOnly) {
  EXPECT_EQ(StartOnce(), std::vector<std::string>{});
  std::string made = ReadFile(Home() / "SYSTEM.INI");
  EXPECT_EQ(made.substr(0, made.find("[mci]")), tarvik::SystemIniTemplate());
  EXPECT_NE(made.find("; D=/dev/sr0\n"), std::string::npos);
  // Read as the player reads it: the sound output, and no drive table, so the drives found or
  // the demo changer stand as before.
  EXPECT_EQ(platform::profile::GetPrivateProfileString("Audio", "Output", "", "system.ini"), "default");
  EXPECT_TRUE(platform::profile::GetPrivateProfileSection("Drives", "system.ini").empty());

  // A file that is there is never made again.
  WriteFile(Home() / "SYSTEM.INI", "[Audio]\nOutput=null\n");
  StartOnce();
  EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI").find(";"), std::string::npos);
  EXPECT_EQ(platform::profile::GetPrivateProfileString("Audio", "Output", "", "system.ini"), "null");
}

TEST(FirstStartTest, DrivesBeyondTheChangersSixAreNamedOnceAtStart) {
  const struct {
    const char* drives;
    std::vector<std::string> messages;
  } cases[] = {
      {"D=\nE=\nF=\nG=\nH=\nI=\n", {}},
      {"D=\nE=\nF=\nG=\nH=\nI=\nZ=\n",
       {"The changer holds 6 drives, the first 6 CD drive letters; the drive Z is left out."}},
      // In letter order, whatever the file's order; gaps count as nothing.
      {"M=\nD=\nF=\nH=\nK=\nL=\nE=\nJ=\nX=\n",
       {"The changer holds 6 drives, the first 6 CD drive letters; the drives L, M and X are left out."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.drives);
    WriteFile(Home() / "SYSTEM.INI", std::string("[Audio]\nOutput=null\n[Drives]\n") + c.drives);
    EXPECT_EQ(StartOnce(), c.messages);
  }
}

}  // namespace
