// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer: the manual is looked for in the help folders in order and handed, as one
// argument and without a shell, to the viewer program; a missing manual or viewer fails.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/system/HelpViewer.h"
#include "support/TestHome.h"

namespace {

namespace fs = std::filesystem;
namespace help = platform::sys;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

class HelpViewerTest : public ::testing::Test {
 protected:
  HelpViewerTest() {
    fs::create_directories(first);
    fs::create_directories(second);
    help::testing::SetHelpFolders({first, second});
    // A viewer that writes down the argument it was given.
    WriteFile(viewer, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + record.string() + ".part\"\nmv \"" +
                          record.string() + ".part\" \"" + record.string() + "\"\n");
    fs::permissions(viewer, fs::perms::owner_all);
    help::testing::SetHelpViewer(viewer.string());
  }
  ~HelpViewerTest() override {
    help::testing::SetHelpFolders({});
    help::testing::SetHelpViewer("");
  }

  // The viewer runs detached; wait for what it wrote, however long it takes to start.
  std::string ViewerArgument() {
    for (int i = 0; i < 3000 && !fs::exists(record); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ReadFile(record);
  }

  const fs::path first = Home() / "bin";
  const fs::path second = Home() / "share doc; $(touch pwned)";
  const fs::path viewer = Home() / "viewer.sh";
  const fs::path record = Home() / "opened.txt";
};

TEST_F(HelpViewerTest, TheManualIsOpenedFromTheFirstFolderThatHoldsIt) {
  WriteFile(second / "manual.html", "<html></html>");
  EXPECT_EQ(help::FindHelpFile("manual.html"), second / "manual.html");
  WriteFile(first / "manual.html", "<html></html>");
  EXPECT_EQ(help::FindHelpFile("manual.html"), first / "manual.html");
  EXPECT_FALSE(help::FindHelpFile("other.html"));
  EXPECT_FALSE(help::FindHelpFile("../bin/manual.html"));
}

TEST_F(HelpViewerTest, AHostilePathReachesTheViewerAsOneArgumentUntouched) {
  const fs::path manual = second / "manual.html";
  WriteFile(manual, "<html></html>");
  ASSERT_TRUE(help::ShowHelpContents("manual.html"));
  EXPECT_EQ(ViewerArgument(), manual.string());
  EXPECT_FALSE(fs::exists(Home() / "pwned"));
}

TEST_F(HelpViewerTest, AMissingManualOrViewerFailsWithoutStartingAnything) {
  EXPECT_FALSE(help::ShowHelpContents("manual.html"));
  WriteFile(first / "manual.html", "<html></html>");
  help::testing::SetHelpViewer("tarvik-no-such-viewer");
  EXPECT_FALSE(help::ShowHelpContents("manual.html"));
  // A viewer file that cannot be executed fails at the exec.
  help::testing::SetHelpViewer((first / "manual.html").string());
  EXPECT_FALSE(help::ShowHelpContents("manual.html"));
  EXPECT_FALSE(fs::exists(record));
}

TEST(HelpFoldersTest, TheExecutablesFolderComesFirstThenTheInstalledDocumentation) {
  std::vector<fs::path> folders = help::HelpFolders();
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], fs::read_symlink("/proc/self/exe").parent_path());
  EXPECT_EQ(folders[1], (folders[0].parent_path() / "share" / "doc" / "tarvik"));
}

TEST_F(HelpViewerTest, TheViewerInheritsNoneOfThePlayersFiles) {
  WriteFile(first / "manual.html", "<html></html>");
  // Opened as a library would, without close-on-exec: a WAV output being written.
  int inherited = ::open((Home() / "output.wav").c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(inherited, 0);
  WriteFile(viewer, "#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done > \"" + record.string() +
                        ".part\"\nmv \"" + record.string() + ".part\" \"" + record.string() + "\"\n");
  ASSERT_TRUE(help::ShowHelpContents("manual.html"));
  std::string open = ViewerArgument();
  ::close(inherited);
  EXPECT_FALSE(open.empty()) << "the viewer listed nothing";
  EXPECT_EQ(open.find("output.wav"), std::string::npos) << open;
}

}  // namespace
