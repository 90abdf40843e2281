// SPDX-License-Identifier: GPL-3.0-or-later
// Inputs the fuzz targets found to break the player, kept as tests once mended (each input is
// also in the fuzz corpus).

#include <gtest/gtest.h>

#include <string>

#include "platform/profile/IniDocument.h"
#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

constexpr const char* kFile = "TARVIK.INI";

// A file whose lines end partly in CR LF and partly in LF (edited by hand on two systems)
// comes back byte for byte, and a write changes only the line it writes.
TEST(FuzzFindingsTest, MixedLineEndingsAreKeptLineByLine) {
  using namespace std::string_literals;
  const std::string mixed = "[mci]\r\n;cdaudio=mcicda.drv\r\ncdaudio0=mcicda.drv 0\r[\0\n[Drives]\nD=\r\nE="s;
  EXPECT_EQ(IniDocument::Parse(mixed).Serialize(), mixed);

  const std::string handEdited = "[Config]\r\nTimer=200\nSkipTime=10\r\n";
  WriteFile(Home() / kFile, handEdited);
  ASSERT_TRUE(WritePrivateProfileString("Config", "SkipTime", "12", kFile));
  EXPECT_EQ(ReadFile(Home() / kFile), "[Config]\r\nTimer=200\nSkipTime=12\r\n");
  ASSERT_TRUE(WritePrivateProfileString("Config", "AuxMode", "CDIN", kFile));
  EXPECT_EQ(ReadFile(Home() / kFile), "[Config]\r\nTimer=200\nSkipTime=12\r\nAuxMode=CDIN\r\n");
}

// Names are found as they are written: blanks around them are not part of them, so writing
// twice to " Jazz " changes one section, not two.
TEST(FuzzFindingsTest, BlanksAroundNamesFindTheSameEntry) {
  ASSERT_TRUE(WritePrivateProfileString(" Jazz ", " discNo0 ", "1", kFile));
  ASSERT_TRUE(WritePrivateProfileString(" Jazz ", " discNo0 ", "2", kFile));
  EXPECT_EQ(ReadFile(Home() / kFile), "[Jazz]\ndiscNo0=2\n");
  EXPECT_EQ(GetPrivateProfileString("\tjazz", "DISCNO0\t", "", kFile), "2");
  ASSERT_TRUE(WritePrivateProfileString("Jazz", "  ", "blank", kFile));
  EXPECT_EQ(GetPrivateProfileString("Jazz", "  ", "", kFile), "blank");
}

// A key beginning with '[' would come back as a section header and split the section it was
// written to; such a write is refused and the file left as it was.
TEST(FuzzFindingsTest, AKeyThatWouldReadAsAHeaderIsRefused) {
  WriteFile(Home() / kFile, "[Config]\nTimer=200\n");
  EXPECT_FALSE(WritePrivateProfileString("Config", "[x", "]", kFile));
  EXPECT_FALSE(WritePrivateProfileString("Config", " [Message] ", "y", kFile));
  EXPECT_EQ(ReadFile(Home() / kFile), "[Config]\nTimer=200\n");
  EXPECT_FALSE(LastWriteError().empty());
}

}  // namespace
