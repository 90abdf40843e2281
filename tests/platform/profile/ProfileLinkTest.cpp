// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files that are links, as dotfiles folders make them: a write goes to the file the
// link leads to, and the link stays.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;
namespace fs = std::filesystem;

TEST(ProfileLinkTest, AWriteGoesThroughTheLinkToItsTarget) {
  fs::path dotfiles = Home().parent_path() / "dotfiles";
  fs::create_directories(dotfiles);
  struct Case {
    const char* name;
    fs::path linkTarget;  // as written in the link
    fs::path target;      // the file it names
  } cases[] = {
      {"absolute", dotfiles / "tarvik.ini", dotfiles / "tarvik.ini"},
      {"relative", "../dotfiles/relative.ini", dotfiles / "relative.ini"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(Home() / "TARVIK.INI");
    fs::create_symlink(c.linkTarget, Home() / "TARVIK.INI");
    WriteFile(c.target, "[Config]\nTimer=350\n");
    fs::permissions(c.target, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WritePrivateProfileString("Config", "SkipTime", "5", "TARVIK.INI")) << LastWriteError();
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Home() / "TARVIK.INI")));
    EXPECT_EQ(ReadFile(c.target), "[Config]\nTimer=350\nSkipTime=5\n");
    EXPECT_EQ(fs::status(c.target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(GetPrivateProfileInt("Config", "SkipTime", 0, "TARVIK.INI"), 5);
  }
}

TEST(ProfileLinkTest, ALinkToAFileStillToBeMadeMakesIt) {
  fs::path target = Home().parent_path() / "later.ini";
  fs::create_symlink(target, Home() / "TARVIK.INI");
  ASSERT_TRUE(WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI")) << LastWriteError();
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Home() / "TARVIK.INI")));
  EXPECT_EQ(ReadFile(target), "[Config]\nTimer=200\n");
}

TEST(ProfileLinkTest, APlantedTemporaryLinkIsNotWrittenThrough) {
  fs::path victim = Home().parent_path() / "victim";
  WriteFile(victim, "mine");
  fs::create_symlink(victim, Home() / ".TARVIK.INI.new");
  ASSERT_TRUE(WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI")) << LastWriteError();
  EXPECT_EQ(ReadFile(victim), "mine");
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), "[Config]\nTimer=200\n");
}

}  // namespace
