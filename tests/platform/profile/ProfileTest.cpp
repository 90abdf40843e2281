// SPDX-License-Identifier: GPL-3.0-or-later
// The private-profile functions on real files in the test's own Windows directory.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

constexpr const char* kFile = "TEST.INI";

std::string FileText() { return ReadFile(Home() / kFile); }

TEST(ProfileReadTest, MissingFileSectionOrKeyGivesTheDefault) {
  EXPECT_EQ(GetPrivateProfileString("Config", "Timer", "dflt", kFile), "dflt");
  EXPECT_EQ(GetPrivateProfileInt("Config", "Timer", 200, kFile), 200);
  WriteFile(Home() / kFile, "[Config]\nOther=1\n");
  EXPECT_EQ(GetPrivateProfileInt("Config", "Timer", 200, kFile), 200);
  EXPECT_EQ(GetPrivateProfileInt("Nowhere", "Other", 7, kFile), 7);
}

TEST(ProfileReadTest, NamesMatchWithoutCaseAndTheFirstMatchWins) {
  WriteFile(Home() / kFile, "[config]\n  TIMER  =  150  \nTimer=999\n[Config]\nTimer=888\n");
  EXPECT_EQ(GetPrivateProfileString("Config", "timer", "", kFile), "150");
  EXPECT_EQ(GetPrivateProfileInt("CONFIG", "Timer", 0, kFile), 150);
}

TEST(ProfileReadTest, ASectionReadsWholeInTheFilesOrder) {
  EXPECT_TRUE(GetPrivateProfileSection("Drives", kFile).empty());
  WriteFile(
      Home() / kFile,
      "[Other]\nX=1\n[drives]\n; a comment\n F = /a.cue \nD=\nnot a key\nf=/b.cue\n[Drives]\nG=/c.cue\n");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(GetPrivateProfileSection("DRIVES", kFile),
            (Entries{{"F", "/a.cue"}, {"D", ""}, {"f", "/b.cue"}}));
  EXPECT_TRUE(GetPrivateProfileSection("Nowhere", kFile).empty());
}

TEST(ProfileReadTest, IntegersReadLikeTheirLeadingDigits) {
  struct Case {
    const char* value;
    int expected;
  } cases[] = {{"42", 42}, {"-5", -5}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"+7", 7}};
  for (const Case& c : cases) {
    WriteFile(Home() / kFile, std::string("[S]\nk=") + c.value + "\n");
    EXPECT_EQ(GetPrivateProfileInt("S", "k", 99, kFile), c.expected) << c.value;
  }
}

TEST(ProfileReadTest, AKeyStartingWithASemicolonIsAKey) {
  WriteFile(Home() / kFile, "[mci]\n;cdaudio=mcicda.drv\n");
  EXPECT_EQ(GetPrivateProfileString("MCI", ";cdaudio", "", kFile), "mcicda.drv");
}

TEST(ProfileWriteTest, CreatesFileSectionAndKeyInOrder) {
  ASSERT_TRUE(WritePrivateProfileInt("Config", "Timer", 200, kFile));
  ASSERT_TRUE(WritePrivateProfileString("Config", "SkipTime", "10", kFile));
  ASSERT_TRUE(WritePrivateProfileString("Message", "msg0", "hello", kFile));
  EXPECT_EQ(FileText(), "[Config]\nTimer=200\nSkipTime=10\n\n[Message]\nmsg0=hello\n");
}

TEST(ProfileWriteTest, SeveralKeysAreWrittenAndDeletedTogetherOrNotAtAll) {
  WriteFile(Home() / kFile, "[12:45:03]\ntitle=Mine\nold=1\n");
  ASSERT_TRUE(WritePrivateProfileKeys("12:45:03", {{"a", "1"}, {"old", std::nullopt}, {"b", "2"}}, kFile));
  EXPECT_EQ(FileText(), "[12:45:03]\ntitle=Mine\na=1\nb=2\n");
  EXPECT_FALSE(WritePrivateProfileKeys("12:45:03", {{"c", "3"}, {"d", "two\nlines"}}, kFile));
  EXPECT_EQ(FileText(), "[12:45:03]\ntitle=Mine\na=1\nb=2\n");
}

TEST(ProfileWriteTest, KeepsCommentsUnknownLinesOrderAndLineEndings) {
  const std::string original =
      "; my settings\r\n[Config]\r\nTimer=200\r\nthis line means nothing\r\n\r\n[Other]\r\nx=1\r\n";
  WriteFile(Home() / kFile, original);
  ASSERT_TRUE(WritePrivateProfileString("config", "TIMER", "300", kFile));
  ASSERT_TRUE(WritePrivateProfileString("Config", "New", "v", kFile));
  EXPECT_EQ(FileText(),
            "; my settings\r\n[Config]\r\nTimer=300\r\nthis line means nothing\r\nNew=v\r\n\r\n"
            "[Other]\r\nx=1\r\n");
}

TEST(ProfileWriteTest, NoValueDeletesTheKeyAndNothingElse) {
  WriteFile(Home() / kFile, "[mci]\ncdaudio=mcicda.drv\nwave=x\n");
  ASSERT_TRUE(WritePrivateProfileString("MCI", "cdaudio", std::nullopt, kFile));
  EXPECT_EQ(FileText(), "[mci]\nwave=x\n");
  // Deleting what is not there changes nothing and creates nothing.
  ASSERT_TRUE(WritePrivateProfileString("MCI", "missing", std::nullopt, "OTHER.INI"));
  EXPECT_FALSE(std::filesystem::exists(Home() / "OTHER.INI"));
}

TEST(ProfileWriteTest, RefusesTextsThatWouldCorruptTheFile) {
  WriteFile(Home() / kFile, "[S]\nk=old\n");
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "two\nlines", kFile));
  EXPECT_FALSE(WritePrivateProfileString("S]x", "k", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("S", "k=1", "v", kFile));
  EXPECT_FALSE(WritePrivateProfileString("S", "k", std::string_view("a\0b", 3), kFile));
  EXPECT_EQ(FileText(), "[S]\nk=old\n");
}

TEST(ProfileWriteTest, ReadsSeeAChangeMadeByAnotherWriter) {
  ASSERT_TRUE(WritePrivateProfileString("S", "k", "1", kFile));
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", kFile), "1");
  WriteFile(Home() / kFile, "[S]\nk=22\n");
  EXPECT_EQ(GetPrivateProfileString("S", "k", "", kFile), "22");
}

// A write that fails at any step of the replace leaves the old file whole, says why, and
// leaves no temporary file behind.
TEST(ProfileAtomicWriteTest, AFailureAtAnyStepKeepsTheOldFile) {
  namespace fault = platform::profile::testing;
  using fault::WriteStep;
  const std::string original = "[Party]\ndiscNo=1 1 2 \ntrackNo=5 7 1 \n";
  for (WriteStep step :
       {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::FlushData, WriteStep::ReplaceFile}) {
    WriteFile(Home() / kFile, original);
    fault::SetWriteFault([step](WriteStep s) { return s == step; });
    EXPECT_FALSE(WritePrivateProfileString("Party", "discNo", "3 3 ", kFile));
    fault::SetWriteFault(nullptr);
    EXPECT_EQ(FileText(), original);
    EXPECT_FALSE(LastWriteError().empty());
    size_t entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(Home())) ++entries;
    EXPECT_EQ(entries, 1u) << "a temporary file was left behind";
    EXPECT_EQ(GetPrivateProfileString("Party", "discNo", "", kFile), "1 1 2");
  }
}

// Permissions do not stop root; a read-only mount does. The mount is made in a mount
// namespace of a child's own, so nothing else on the machine ever sees it.
bool MountReadOnly(const std::filesystem::path& folder) {
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

// Where mounting is not allowed, an immutable folder (ext4, xfs, btrfs) stops root as well.
bool SetImmutable(const std::filesystem::path& folder, bool immutable) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

constexpr int kNoReadOnlyFolder = 3;

TEST(ProfileAtomicWriteTest, AReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
  WriteFile(Home() / kFile, "[S]\nk=1\n");
  pid_t child = ::fork();
  if (child == 0) {
    bool immutable = false;
    if (::geteuid() == 0) {
      if (!MountReadOnly(Home()) && !(immutable = SetImmutable(Home(), true))) ::_exit(kNoReadOnlyFolder);
    } else {
      std::filesystem::permissions(Home(),
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    bool refused = !WritePrivateProfileString("S", "k", "2", kFile) && !LastWriteError().empty();
    if (immutable) SetImmutable(Home(), false);
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  std::filesystem::permissions(Home(), std::filesystem::perms::owner_all);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == kNoReadOnlyFolder)
    GTEST_SKIP() << "running as root that may neither mount (CAP_SYS_ADMIN) nor make a folder immutable "
                    "(CAP_LINUX_IMMUTABLE): no folder is read-only for root";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write into the read-only folder did not fail";
  EXPECT_EQ(FileText(), "[S]\nk=1\n");
}

}  // namespace
