// SPDX-License-Identifier: GPL-3.0-or-later
// The track titles the user typed, kept in the disc's section beside its title and a lookup's
// answer: files without them read as before, keys written by hand, one write for all, and no
// answer stored later that takes them away.

#include <gtest/gtest.h>

#include "app/PlayerWindow.h"
#include "platform/profile/Profile.h"
#include "platform/ui/headless/HeadlessHost.h"
#include "support/TestHome.h"
#include "titles/StoredAnswer.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

using testing::Home;
using testing::WriteFile;

constexpr const char* kKey = "12:45:03";
constexpr const char* kDiscId = "eaahwyzxcXBptB._2c18FcxknvY-";
std::string ProfileText() { return testing::ReadFile(Home() / "TARVIK.INI"); }

class TrackTitleStoreTest : public ::testing::Test {
 protected:
  TrackTitleStoreTest() {  // the message texts, as the dialog has them
    Changer settingsChanger;
    PlayerWindow settings{settingsChanger};
  }
  platform::ui::HeadlessHost host;
};

TEST_F(TrackTitleStoreTest, TheTrackTitlesOfTheDiscsSectionAreReadAsTheFileGivesThem) {
  struct Case {
    const char* name;
    std::string section;  // the lines of [12:45:03]
    std::map<int, std::string> titles;
  };
  const std::string lookupAnswer = std::string("lookupDisc=") + kDiscId + "\nlookupTrack1=Stay the Night\n";
  const Case cases[] = {
      {"a file of before: the title and a lookup's answer", "title=Mine\n" + lookupAnswer, {}},
      {"one key a track, in any letter case",
       "title=Mine\ntrackTitle1=One\nTRACKTITLE12=Twelve\n" + lookupAnswer,
       {{1, "One"}, {12, "Twelve"}}},
      {"numbers outside 1 to 99 and keys that only begin alike name no track",
       "trackTitle0=zero\ntrackTitle100=past\ntrackTitle=none\ntrackTitle2b=two?\ntrackTitles3=three?\n"
       "trackTitle-4=minus\n",
       {}},
      {"the first of two keys of one track; an empty value is none",
       "trackTitle2=first\ntrackTitle2=second\ntrackTitle3=\n",
       {{2, "first"}}},
      {"a title typed by hand in the Windows code page", "trackTitle5=Caf\xE9\n", {{5, "Caf\xC3\xA9"}}},
      {"a title longer than the field, cut to it",
       "trackTitle6=" + std::string(130, 'x') + "\n",
       {{6, std::string(kTrackTitleMaxChars, 'x')}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file =
        "[Config]\nTimer=200\n[12:45:03]\n" + c.section + "[13:45:03]\ntrackTitle1=Other disc\n";
    WriteFile(Home() / "TARVIK.INI", file);
    EXPECT_EQ(ReadTrackTitles(kKey), c.titles);
    EXPECT_EQ(ProfileText(), file);  // reading writes nothing
  }
  // The disc's title and the answer read as they did before there were track titles.
  TitleRecord record{"", 12, 45, 3};
  WriteFile(Home() / "TARVIK.INI", "[12:45:03]\ntitle=Mine\ntrackTitle1=One\n" + lookupAnswer);
  ReadDiscTitle(record);
  EXPECT_EQ(record.title, "Mine");
  std::optional<StoredAnswer> answer = ReadStoredAnswer(kKey, kDiscId);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->titles.tracks.at(1).title, "Stay the Night");
}

TEST_F(TrackTitleStoreTest, TypedTitlesAreStoredInOneWriteAndAnEmptyOneTakesItsKeyAway) {
  WriteFile(Home() / "TARVIK.INI",
            "[12:45:03]\ntitle=Mine\n; my note\ntrackTitle2=Old two\ntrackTitle3=Three\n");
  ASSERT_TRUE(StoreTrackTitles(kKey, {{1, "One"}, {2, "New two"}, {3, ""}}));
  EXPECT_EQ(ReadTrackTitles(kKey), (std::map<int, std::string>{{1, "One"}, {2, "New two"}}));
  const std::string text = ProfileText();
  EXPECT_NE(text.find("title=Mine\n; my note\n"), std::string::npos);
  EXPECT_EQ(text.find("Three"), std::string::npos);
  EXPECT_TRUE(host.Messages().empty());  // typed over in the dialog: nothing to ask
  EXPECT_TRUE(StoreTrackTitles(kKey, {}));
  EXPECT_EQ(ProfileText(), text);
}

TEST_F(TrackTitleStoreTest, NoAnswerStoredBeforeOrAfterTakesATypedTitleAway) {
  const StoredAnswer first{
      kDiscId, "", false, {"Album", "", 0, {{1, {"Looked up one", ""}}, {2, {"Two", ""}}}}};
  ASSERT_TRUE(StoreAnswer(kKey, first));
  ASSERT_TRUE(StoreTrackTitles(kKey, {{1, "Typed one"}}));
  // Another release, of fewer tracks: the old answer's keys go, the typed title stays.
  const StoredAnswer other{kDiscId, "", false, {"Other", "", 0, {{1, {"Other one", ""}}}}};
  ASSERT_TRUE(StoreAnswer(kKey, other));
  EXPECT_EQ(ReadTrackTitles(kKey), (std::map<int, std::string>{{1, "Typed one"}}));
  std::optional<StoredAnswer> read = ReadStoredAnswer(kKey, kDiscId);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->titles.tracks, (std::map<int, TrackTitleText>{{1, {"Other one", ""}}}));
}

TEST_F(TrackTitleStoreTest, AFailedWriteIsToldWithItsReasonAndChangesNothing) {
  WriteFile(Home() / "TARVIK.INI", "[12:45:03]\ntrackTitle1=One\n");
  platform::profile::testing::SetWriteFault([](platform::profile::testing::WriteStep step) {
    return step == platform::profile::testing::WriteStep::WriteData;
  });
  EXPECT_FALSE(StoreTrackTitles(kKey, {{1, "Lost?"}}));
  platform::profile::testing::SetWriteFault(nullptr);
  ASSERT_EQ(host.Messages().size(), 1u);
  const std::string& text = host.Messages()[0].text;
  EXPECT_EQ(text.rfind("The track titles were not saved. ", 0), 0u) << text;
  EXPECT_GT(text.size(), std::string("The track titles were not saved. ").size()) << "no reason given";
  EXPECT_EQ(ProfileText(), "[12:45:03]\ntrackTitle1=One\n");
}

TEST(TrackTitleProblemTest, TheRefusalNamesTheTitleItIsAbout) {
  EXPECT_EQ(TitleProblem("two\nlines", "The title of track 3").rfind("The title of track 3 may not hold", 0),
            0u);
  EXPECT_EQ(TitleProblem(" lead").rfind("A disc title may not begin", 0), 0u);
}

}  // namespace
}  // namespace tarvik
