// The private-profile functions on real files in the test's own Windows directory.

#include "platform/profile/Profile.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
  WriteFile(Home() / kFile,
            "[config]\n  TIMER  =  150  \nTimer=999\n[Config]\nTimer=888\n");
  EXPECT_EQ(GetPrivateProfileString("Config", "timer", "", kFile), "150");
  EXPECT_EQ(GetPrivateProfileInt("CONFIG", "Timer", 0, kFile), 150);
}

TEST(ProfileReadTest, ASectionReadsWholeInTheFilesOrder) {
  EXPECT_TRUE(GetPrivateProfileSection("Drives", kFile).empty());
  WriteFile(Home() / kFile, "[Other]\nX=1\n[drives]\n; a comment\n F = /a.cue \nD=\nnot a key\nf=/b.cue\n[Drives]\nG=/c.cue\n");
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(GetPrivateProfileSection("DRIVES", kFile), (Entries{{"F", "/a.cue"}, {"D", ""}, {"f", "/b.cue"}}));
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
  for (WriteStep step : {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::FlushData,
                         WriteStep::ReplaceFile}) {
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

TEST(ProfileAtomicWriteTest, AReadOnlyFolderFailsTheWriteAndKeepsTheFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes through read-only permissions";
  WriteFile(Home() / kFile, "[S]\nk=1\n");
  std::filesystem::permissions(Home(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(WritePrivateProfileString("S", "k", "2", kFile));
  std::filesystem::permissions(Home(), std::filesystem::perms::owner_all);
  EXPECT_EQ(FileText(), "[S]\nk=1\n");
}

}  // namespace
