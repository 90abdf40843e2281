// SPDX-License-Identifier: GPL-3.0-or-later
// Disc titles in the profile file: the disc key, reading with its shortening, the refusals,
// and storing with the overwrite question and a failed write.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"
#include "titles/TitleStore.h"

namespace {

using platform::ui::HeadlessHost;
using platform::ui::IDCANCEL;
using platform::ui::MessageBoxButtons;
using tarvik::DiscKey;
using tarvik::ReadDiscTitle;
using tarvik::StoreDiscTitle;
using tarvik::TitleRecord;
using tarvik::testing::Home;
using tarvik::testing::ReadFile;
using tarvik::testing::WriteFile;

std::string ProfileText() { return ReadFile(Home() / "TARVIK.INI"); }

TitleRecord Disc(uint8_t tracks, uint8_t minutes, uint8_t seconds, std::string title = "") {
  TitleRecord record;
  record.trackCount = tracks;
  record.minutes = minutes;
  record.seconds = seconds;
  record.title = std::move(title);
  return record;
}

TEST(DiscKeyTest, TracksMinutesAndSecondsAsTwoDigitsEachFromTheirLowBytes) {
  struct Case {
    unsigned tracks, minutes, seconds;
    const char* key;
  };
  const Case cases[] = {
      {12, 45, 3, "12:45:03"},     {1, 2, 0, "01:02:00"},           {99, 79, 59, "99:79:59"},
      {100, 120, 7, "100:120:07"}, {256 + 5, 300, 512, "05:44:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiscKey(c.tracks, c.minutes, c.seconds), c.key) << c.key;
}

class TitleStoreTest : public ::testing::Test {
 protected:
  TitleStoreTest() {
    tarvik::Changer settingsChanger;
    tarvik::PlayerWindow settings{settingsChanger};
  }  // the message texts, as the dialog has them
  HeadlessHost host;
};

TEST_F(TitleStoreTest, ATitleIsKeptUnderTheDiscKeyAndReadBack) {
  TitleRecord record = Disc(12, 45, 3, "Kind of Blue");
  EXPECT_TRUE(StoreDiscTitle(record));
  EXPECT_EQ(record.outcome, tarvik::TitleOutcome::Stored);
  EXPECT_NE(ProfileText().find("\n[12:45:03]\ntitle=Kind of Blue\n"), std::string::npos);
  EXPECT_TRUE(host.Messages().empty());

  TitleRecord again = Disc(12, 45, 3);
  ReadDiscTitle(again);
  EXPECT_EQ(again.title, "Kind of Blue");
}

TEST_F(TitleStoreTest, NothingStoredShowsTheMediumsOwnTitleOrNoTitle) {
  auto medium = [] { return std::string("Miles Davis - Kind of Blue"); };
  auto none = [] { return std::string(); };
  TitleRecord record = Disc(12, 45, 3, "left over");
  ReadDiscTitle(record);
  EXPECT_EQ(record.title, "no title");
  ReadDiscTitle(record, none);
  EXPECT_EQ(record.title, "no title");
  WriteFile(Home() / "TARVIK.INI", "[12:45:03]\ntitle=\n");
  ReadDiscTitle(record, medium);
  EXPECT_EQ(record.title, "Miles Davis - Kind of Blue");
  // A stored title wins, even the words "no title" once the user saved them.
  WriteFile(Home() / "TARVIK.INI", "[12:45:03]\ntitle=no title\n");
  ReadDiscTitle(record, medium);
  EXPECT_EQ(record.title, "no title");
}

TEST_F(TitleStoreTest, ALongMediumTitleIsShortenedWithoutABlankLeftAtItsEnd) {
  TitleRecord record = Disc(12, 45, 3);
  ReadDiscTitle(record, [] { return std::string(38, 'a') + " and more words"; });
  EXPECT_EQ(record.title, std::string(38, 'a'));
}

TEST_F(TitleStoreTest, AHandWrittenLongTitleIsShownAsItsFirst39Characters) {
  const std::string latin(45, 'x');
  std::string accents;
  for (int i = 0; i < 45; ++i) accents += "\xC3\xA9";  // é, two bytes each
  for (const std::string& stored : {latin, accents}) {
    WriteFile(Home() / "TARVIK.INI", "[05:30:00]\ntitle=" + stored + "\n");
    TitleRecord record = Disc(5, 30, 0);
    ReadDiscTitle(record);
    EXPECT_EQ(record.title, stored.substr(0, stored.size() / 45 * 39));
  }
}

TEST_F(TitleStoreTest, DiscsWithEqualKeysShareOneTitle) {
  TitleRecord first = Disc(10, 41, 12, "Sampler");
  ASSERT_TRUE(StoreDiscTitle(first));
  TitleRecord other = Disc(10, 41, 12);
  ReadDiscTitle(other);
  EXPECT_EQ(other.title, "Sampler");
}

TEST_F(TitleStoreTest, ASecondStoreAsksEvenForTheSameTextAndCancelKeepsTheOldTitle) {
  TitleRecord record = Disc(12, 45, 3, "no title");
  ASSERT_TRUE(StoreDiscTitle(record));
  const std::string before = ProfileText();

  host.AnswerNextMessageBox(IDCANCEL);
  EXPECT_FALSE(StoreDiscTitle(record));
  EXPECT_EQ(record.outcome, tarvik::TitleOutcome::Declined);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].text, "Found a same time. Over write ? ");
  EXPECT_EQ(host.Messages()[0].buttons, MessageBoxButtons::OkCancel);
  EXPECT_EQ(ProfileText(), before);

  record.title = "Blue Train";
  EXPECT_TRUE(StoreDiscTitle(record));  // answered OK
  EXPECT_EQ(record.outcome, tarvik::TitleOutcome::Stored);
  EXPECT_EQ(host.Messages().size(), 2u);
  TitleRecord read = Disc(12, 45, 3);
  ReadDiscTitle(read);
  EXPECT_EQ(read.title, "Blue Train");
}

TEST_F(TitleStoreTest, OnlyTheTitleKeyOfASharedSectionIsTouched) {
  WriteFile(Home() / "TARVIK.INI", "[12:45:03]\ndiscNo=1\ntrackNo=2\n");
  TitleRecord record = Disc(12, 45, 3, "Mixed");
  ASSERT_TRUE(StoreDiscTitle(record));
  EXPECT_NE(ProfileText().find("[12:45:03]\ndiscNo=1\ntrackNo=2\ntitle=Mixed\n"), std::string::npos);
}

TEST_F(TitleStoreTest, AFailedWriteTellsTheUserWhyAndReportsFailure) {
  const std::string before = ProfileText();
  platform::profile::testing::SetWriteFault([](platform::profile::testing::WriteStep step) {
    return step == platform::profile::testing::WriteStep::WriteData;
  });
  TitleRecord record = Disc(12, 45, 3, "Lost?");
  EXPECT_FALSE(StoreDiscTitle(record));
  EXPECT_EQ(record.outcome, tarvik::TitleOutcome::Failed);  // not taken for a declined overwrite
  ASSERT_EQ(host.Messages().size(), 1u);
  const std::string& text = host.Messages()[0].text;
  EXPECT_EQ(text.rfind("The title was not saved.", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("The title was not saved. ").size()) << "no reason given";
  EXPECT_EQ(ProfileText(), before);
}

TEST(TitleProblemTest, ControlCharactersAndBlanksAtTheEndsAreRefused) {
  struct Case {
    std::string title;
    bool refused;
  };
  const Case cases[] = {
      {"Kind of Blue", false}, {"a  b", false},
      {"[x] = y; z", false},   {"\xE3\x83\x90\xE3\x83\x83\xE3\x83\x8F", false},
      {" lead", true},         {"trail ", true},
      {"\ttab", true},         {"two\nlines", true},
      {"cr\r", true},          {std::string("nul\0x", 5), true},
      {"in\tside", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!tarvik::TitleProblem(c.title).empty(), c.refused) << "[" << c.title << "]";
}

}  // namespace
