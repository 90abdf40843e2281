// SPDX-License-Identifier: GPL-3.0-or-later
// The settings folder: the user's own, never a shared one, and refused when someone else
// could plant files in it.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/profile/Profile.h"
#include "platform/system/WindowsDirectory.h"
#include "support/TestHome.h"
#include "support/Unprivileged.h"

namespace {

using tarvik::testing::Home;
namespace fs = std::filesystem;
namespace profile = platform::profile;

using tarvik::testing::kNobody;

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) value_ = value;
  }
  ~SavedVariable() {
    if (value_)
      ::setenv(name_, value_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

TEST(WindowsDirectoryTest, WithoutAnyVariableItIsInTheHomeFolderOfThePasswordDatabase) {
  SavedVariable tarvikHome("TARVIK_HOME"), xdg("XDG_CONFIG_HOME"), home("HOME");
  ::unsetenv("TARVIK_HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(platform::sys::WindowsDirectory(), fs::path(entry->pw_dir) / ".config" / "tarvik");
}

TEST(WindowsDirectoryTest, ARelativeConfigHomeIsIgnored) {
  SavedVariable tarvikHome("TARVIK_HOME"), xdg("XDG_CONFIG_HOME"), home("HOME");
  ::unsetenv("TARVIK_HOME");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  ::setenv("HOME", Home().c_str(), 1);
  EXPECT_EQ(platform::sys::WindowsDirectory(), Home() / ".config" / "tarvik");
}

// Another user plants "tarvik" in a shared config folder, leading to a folder of ours: the
// folder is ours, the link is not, and nothing is read or written through it.
TEST(WindowsDirectoryTest, ALinkAnotherUserPlantedIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a link away";
  SavedVariable tarvikHome("TARVIK_HOME"), xdg("XDG_CONFIG_HOME");
  fs::path shared = Home() / "shared", documents = Home() / "Documents";
  fs::create_directories(shared);
  fs::create_directories(documents);
  fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
  tarvik::testing::WriteFile(documents / "SYSTEM.INI", "[Audio]\nOutput=/home/ann/important.wav\n");
  fs::create_symlink(documents, shared / "tarvik");
  ::unsetenv("TARVIK_HOME");
  ::setenv("XDG_CONFIG_HOME", shared.c_str(), 1);
  // Made by us, the same link is fine.
  EXPECT_EQ(platform::sys::WindowsDirectoryProblem(), "");
  EXPECT_EQ(profile::GetPrivateProfileString("Audio", "Output", "default", "system.ini"),
            "/home/ann/important.wav");

  ASSERT_EQ(::lchown((shared / "tarvik").c_str(), kNobody, kNobody), 0);
  EXPECT_NE(platform::sys::WindowsDirectoryProblem().find("the link " + (shared / "tarvik").string() +
                                                          " belongs to another user"),
            std::string::npos)
      << platform::sys::WindowsDirectoryProblem();
  EXPECT_EQ(profile::GetPrivateProfileString("Audio", "Output", "default", "system.ini"), "default");
  EXPECT_FALSE(profile::WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI"));
  EXPECT_FALSE(fs::exists(documents / "TARVIK.INI"));
  profile::TakeNewUnreadableFiles();
}

TEST(WindowsDirectoryTest, ANewFolderIsOpenToItsOwnerOnly) {
  fs::path folder = Home() / "made" / "tarvik";
  ::setenv("TARVIK_HOME", folder.c_str(), 1);
  ASSERT_EQ(platform::sys::WindowsDirectory(), folder);
  struct stat st {};
  ASSERT_EQ(::stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(platform::sys::WindowsDirectoryProblem(), "");
}

TEST(WindowsDirectoryTest, AFolderOthersControlIsNeitherReadNorWritten) {
  struct Case {
    const char* problem;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"belongs to another user",
       [](const fs::path& folder) { ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0); }},
      {"other users can write", [](const fs::path& folder) { ::chmod(folder.c_str(), 0777); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    if (c.problem == cases[0].problem && ::geteuid() != 0) continue;  // only root can give a folder away
    fs::path folder = Home() / c.problem;
    fs::create_directories(folder);
    tarvik::testing::WriteFile(folder / "SYSTEM.INI", "[Audio]\nOutput=/home/ann/important.wav\n");
    c.spoil(folder);
    ::setenv("TARVIK_HOME", folder.c_str(), 1);
    EXPECT_NE(platform::sys::WindowsDirectoryProblem().find(c.problem), std::string::npos)
        << platform::sys::WindowsDirectoryProblem();
    EXPECT_EQ(profile::GetPrivateProfileString("Audio", "Output", "default", "system.ini"), "default");
    EXPECT_FALSE(profile::WritePrivateProfileString("Config", "Timer", "200", "TARVIK.INI"));
    EXPECT_FALSE(fs::exists(folder / "TARVIK.INI"));
    std::vector<profile::UnreadableFile> reported = profile::TakeNewUnreadableFiles();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NE(reported[0].reason.find(c.problem), std::string::npos);
  }
}

}  // namespace
