// SPDX-License-Identifier: GPL-3.0-or-later
// The title a medium carries: a CUE sheet's disc-level TITLE with its PERFORMER, made into
// one clean line of UTF-8; nothing for media that name none.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/mci/DiscText.h"
#include "support/TestHome.h"

namespace {

using platform::mci::CueSheetTitleText;
using platform::mci::DiscTitleText;
using tarvik::testing::Home;
using tarvik::testing::WriteFile;

std::string Sheet(const std::string& discLines) {
  return discLines +
         "FILE \"disc.wav\" WAVE\n"
         "  TRACK 01 AUDIO\n"
         "    TITLE \"So What\"\n"
         "    PERFORMER \"Someone Else\"\n"
         "    INDEX 01 00:00:00\n";
}

TEST(DiscTextTest, TheSheetsDiscTitleWithItsPerformerInOneLine) {
  struct Case {
    std::string discLines;
    std::string title;
  };
  const Case cases[] = {
      {"PERFORMER \"Miles Davis\"\nTITLE \"Kind of Blue\"\n", "Miles Davis - Kind of Blue"},
      {"TITLE \"Kind of Blue\"\n", "Kind of Blue"},
      {"PERFORMER \"Miles Davis\"\n", ""},  // a performer alone names no disc
      {"", ""},                             // only the tracks have titles
      {"TITLE \"  Blue \t Train  \"\n", "Blue Train"},
      {"TITLE \"\xE3\x83\x90\xE3\x83\x83\xE3\x83\x8F\"\n", "\xE3\x83\x90\xE3\x83\x83\xE3\x83\x8F"},
      {"TITLE \"Caf\xE9\"\n", "Caf\xC3\xA9"},  // Latin-1 from an older tool
      // Every character Windows-1252 puts at 0x80 to 0x9F, as the Unicode mapping table has it.
      {"TITLE \"\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A"
       "\x9B\x9C\x9E\x9F\"\n",
       "€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"},
      // The five bytes Windows-1252 leaves undefined show the sheet is in another page: with
      // no file names to tell, the next that reads it, Windows-1251.
      {"TITLE \"\x81\x8D\x8F\x90\x9D\"\n", "ЃЌЏђќ"},
  };
  for (const Case& c : cases) EXPECT_EQ(CueSheetTitleText(Sheet(c.discLines)), c.title) << c.discLines;
  EXPECT_EQ(CueSheetTitleText("this is not a cue sheet"), "");
  // CD-TEXT that is not UTF-8 is Windows-1252; the bytes it leaves undefined are left out.
  EXPECT_EQ(platform::mci::TextLine("A\x81\x8D\x8F\x90\x9D\x80"), "A€");
}

TEST(DiscTextTest, EachTrackKeepsItsOwnTitleAndPerformerInTheOrderOfTheSheet) {
  const std::string sheet =
      "PERFORMER \"Miles Davis\"\nTITLE \"Kind of Blue\"\n"
      "FILE \"disc.wav\" WAVE\n"
      "  TRACK 01 AUDIO\n    TITLE \"So What\"\n    INDEX 01 00:00:00\n"
      "  TRACK 02 AUDIO\n    INDEX 01 09:22:00\n"  // no texts of its own
      "  TRACK 03 AUDIO\n    TITLE \"Blue  in\tGreen\"\n    PERFORMER \"Bill Evans\"\n"
      "    INDEX 01 15:00:00\n";
  platform::mci::MediumTexts texts = platform::mci::CueSheetTexts(sheet);
  EXPECT_EQ(texts.disc.title, "Kind of Blue");
  EXPECT_EQ(texts.disc.performer, "Miles Davis");
  ASSERT_EQ(texts.tracks.size(), 3u);
  struct Expected {
    std::string title;
    std::string performer;
  };
  const Expected expected[] = {{"So What", ""}, {"", ""}, {"Blue in Green", "Bill Evans"}};
  for (size_t i = 0; i < texts.tracks.size(); ++i) {
    EXPECT_EQ(texts.tracks[i].title, expected[i].title) << "track " << i + 1;
    EXPECT_EQ(texts.tracks[i].performer, expected[i].performer) << "track " << i + 1;
  }
  EXPECT_TRUE(platform::mci::CueSheetTexts("not a sheet at all\n").tracks.empty());
}

// A disc may begin past track 1 (the tracks of one side of a set, a rip without its data
// track): each title stays with its track's own number.
TEST(DiscTextTest, TitlesGoByTheTracksOwnNumbers) {
  const std::string sheet =
      "FILE \"disc.wav\" WAVE\n"
      "  TRACK 04 AUDIO\n    TITLE \"four\"\n    INDEX 01 00:00:00\n"
      "  TRACK 05 AUDIO\n    TITLE \"five\"\n    INDEX 01 01:00:00\n"
      "  TRACK 06 AUDIO\n    TITLE \"six\"\n    INDEX 01 02:00:00\n";
  platform::mci::MediumTexts texts = platform::mci::CueSheetTexts(sheet);
  ASSERT_EQ(texts.tracks.size(), 6u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(texts.tracks[i].title, "") << "track " << i + 1;
  EXPECT_EQ(texts.tracks[3].title, "four");
  EXPECT_EQ(texts.tracks[4].title, "five");
  EXPECT_EQ(texts.tracks[5].title, "six");
}

TEST(DiscTextTest, TheDriveTableSaysWhichMediumIsAsked) {
  const auto sheet = Home() / "Kind of Blue.cue";
  WriteFile(sheet, Sheet("PERFORMER \"Miles Davis\"\nTITLE \"Kind of Blue\"\n"));
  WriteFile(Home() / "SYSTEM.INI",
            "[Drives]\nD=" + sheet.string() + "\nE=\nF=" + (Home() / "missing.cue").string() + "\n");
  EXPECT_EQ(DiscTitleText('D'), "Miles Davis - Kind of Blue");
  EXPECT_EQ(DiscTitleText('E'), "");  // empty drive
  EXPECT_EQ(DiscTitleText('F'), "");  // the sheet cannot be read
  EXPECT_EQ(DiscTitleText('G'), "");  // no such drive
}

TEST(DiscTextTest, ASheetPathThatIsANamedPipeNamesNoTitleAndDoesNotWait) {
  const auto pipe = Home() / "pipe.cue";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  WriteFile(Home() / "SYSTEM.INI", "[Drives]\nD=" + pipe.string() + "\n");
  EXPECT_EQ(DiscTitleText('D'), "");
}

TEST(DiscTextTest, TheDemoDiscsNameNoTitle) { EXPECT_EQ(DiscTitleText('D'), ""); }

}  // namespace
