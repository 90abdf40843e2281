// SPDX-License-Identifier: GPL-3.0-or-later
// Profile files in the encodings and line endings other editors leave: read as they are, and
// written back in their own encoding and ending.

#include <gtest/gtest.h>

#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace {

using namespace platform::profile;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

// UTF-16 of text whose characters are all below U+0100, byte by byte.
std::string Widened(std::string_view latin1, bool littleEndian) {
  std::string out;
  for (char c : latin1) {
    out += littleEndian ? c : '\0';
    out += littleEndian ? '\0' : c;
  }
  return out;
}

TEST(ProfileEncodingTest, EachFileIsReadAndWrittenBackInItsOwnForm) {
  const std::string before = "[Drives]\nD=/x.cue\n";
  const std::string after = "[Drives]\nD=/x.cue\nE=\n";
  struct Case {
    const char* name;
    std::string original;
    std::string expected;
  } cases[] = {
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + before, "\xEF\xBB\xBF" + after},
      {"CR line endings", "[Drives]\rD=/x.cue\r", "[Drives]\rD=/x.cue\rE=\r"},
      {"UTF-16 LE with a mark", "\xFF\xFE" + Widened(before, true), "\xFF\xFE" + Widened(after, true)},
      {"UTF-16 BE with a mark", "\xFE\xFF" + Widened(before, false), "\xFE\xFF" + Widened(after, false)},
      {"UTF-16 LE without a mark", Widened(before, true), Widened(after, true)},
      {"UTF-16 LE with CR LF", "\xFF\xFE" + Widened("[Drives]\r\nD=/x.cue\r\n", true),
       "\xFF\xFE" + Widened("[Drives]\r\nD=/x.cue\r\nE=\r\n", true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(Home() / "SYSTEM.INI", c.original);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(GetPrivateProfileSection("Drives", "system.ini"), (Entries{{"D", "/x.cue"}}));
    ASSERT_TRUE(WritePrivateProfileString("Drives", "E", "", "system.ini")) << LastWriteError();
    EXPECT_EQ(ReadFile(Home() / "SYSTEM.INI"), c.expected);
    EXPECT_TRUE(TakeNewUnreadableFiles().empty());
  }
}

TEST(ProfileEncodingTest, CharactersBeyondAsciiSurviveUtf16) {
  // é is U+00E9; the G clef U+1D11E is the surrogate pair D834 DD1E.
  const std::string original = std::string("\xFF\xFE", 2) + Widened("[Disc]\ntitle=Caf", true) +
                               std::string("\xE9\0", 2) + std::string("\x34\xD8\x1E\xDD", 4) +
                               Widened("\n", true);
  WriteFile(Home() / "TARVIK.INI", original);
  EXPECT_EQ(GetPrivateProfileString("Disc", "title", "", "TARVIK.INI"), "Caf\xC3\xA9\xF0\x9D\x84\x9E");
  // Written back, the clef is the same pair of units, not one unit cut to 16 bits.
  const std::string written = "\xC3\xA9\xF0\x9D\x84\x9E";
  ASSERT_TRUE(WritePrivateProfileString("Disc", "title", written, "TARVIK.INI"));
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), std::string("\xFF\xFE", 2) + Widened("[Disc]\ntitle=", true) +
                                                 std::string("\xE9\0", 2) +
                                                 std::string("\x34\xD8\x1E\xDD", 4) + Widened("\n", true));
  // A text that is not UTF-8 cannot go into a UTF-16 file, and the file stays as it was.
  EXPECT_FALSE(WritePrivateProfileString("Disc", "title", "\xFF", "TARVIK.INI"));
  EXPECT_EQ(GetPrivateProfileString("Disc", "title", "", "TARVIK.INI"), written);
}

}  // namespace
