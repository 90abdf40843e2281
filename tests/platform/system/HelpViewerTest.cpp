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

TEST_F(HelpViewerTest, AMissingManualOrViewerFailsWithoutStartingAnythingAndSaysWhat) {
  help::HelpResult result = help::ShowHelpContents("manual.html");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.file, "manual.html");
  EXPECT_EQ(result.failure, "it is not in " + first.string() + " or " + second.string());
  WriteFile(first / "manual.html", "<html></html>");
  help::testing::SetHelpViewer("tarvik-no-such-viewer");
  result = help::ShowHelpContents("manual.html");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.file, (first / "manual.html").string());
  EXPECT_EQ(result.failure, "tarvik-no-such-viewer, which shows it, is not installed");
  // A viewer file that cannot be executed is no viewer.
  help::testing::SetHelpViewer((first / "manual.html").string());
  result = help::ShowHelpContents("manual.html");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.failure, (first / "manual.html").string() + ", which shows it, is not installed");
  EXPECT_FALSE(fs::exists(record));
}

// The viewer's verdict, waited for a moment: a failing viewer (xdg-open finding no browser
// ends with status 3) is a failure; one that ends content, or still runs, has shown the file.
TEST_F(HelpViewerTest, AViewerThatFailsIsAFailureAndOneThatRunsOnIsNot) {
  WriteFile(first / "manual.html", "<html></html>");
  const struct {
    const char* script;
    bool shown;
    const char* failure;
  } cases[] = {
      {"exit 3", false, "viewer.sh ended with status 3 (it found no program to show the file with)"},
      {"exit 1", false, "viewer.sh ended with status 1"},
      {"kill -9 $$", false, "viewer.sh was ended by signal 9"},
      {"exit 0", true, ""},
      // Past the wait (and off the test's output, which the test runner waits to close).
      {"exec sleep 2 </dev/null >/dev/null 2>&1", true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    WriteFile(viewer, std::string("#!/bin/sh\n") + c.script + "\n");
    auto started = std::chrono::steady_clock::now();
    help::HelpResult result = help::ShowHelpContents("manual.html");
    EXPECT_EQ(result.shown, c.shown);
    EXPECT_EQ(result.failure, c.failure);
    // Never longer than the moment it waits, though the viewer runs on.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
  }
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
