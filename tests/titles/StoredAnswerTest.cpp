// SPDX-License-Identifier: GPL-3.0-or-later
// A lookup's answer kept beside the disc's title in TARVIK.INI.

#include <gtest/gtest.h>

#include "support/TestHome.h"
#include "titles/StoredAnswer.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {

using testing::Home;
using testing::ReadFile;
using testing::WriteFile;

constexpr const char* kKey = "09:33:17";
constexpr const char* kDiscId = "eaahwyzxcXBptB._2c18FcxknvY-";

StoredAnswer Answer() {
  return {kDiscId,
          "47d6c59e-171a-43d2-b62c-4211cddf33d2",
          true,
          {"The Best of '80s Rock, Volume 4",
           "Various Artists",
           1994,
           {{1, {"Stay the Night", "Benjamin Orr"}}, {2, {"In Circles", ""}}, {3, {"Too Hot to Stop", ""}}}}};
}

void ExpectSame(const std::optional<StoredAnswer>& read, const StoredAnswer& stored) {
  ASSERT_TRUE(read);
  EXPECT_EQ(read->discId, stored.discId);
  EXPECT_EQ(read->releaseId, stored.releaseId);
  EXPECT_EQ(read->hasCover, stored.hasCover);
  EXPECT_EQ(read->titles.album, stored.titles.album);
  EXPECT_EQ(read->titles.artist, stored.titles.artist);
  EXPECT_EQ(read->titles.year, stored.titles.year);
  EXPECT_EQ(read->titles.tracks, stored.titles.tracks);
}

TEST(StoredAnswerTest, AnAnswerIsKeptBesideTheTypedTitleAndReadBackForItsDiscOnly) {
  WriteFile(Home() / "TARVIK.INI", "[09:33:17]\ntitle=My own copy\n; a note of mine\n");
  ASSERT_TRUE(StoreAnswer(kKey, Answer()));
  ExpectSame(ReadStoredAnswer(kKey, kDiscId), Answer());
  EXPECT_FALSE(ReadStoredAnswer(kKey, "TqvKjMu7dMliSfmVEBtrL7sBSno-"));  // a disc of the same key
  EXPECT_FALSE(ReadStoredAnswer("10:33:17", kDiscId));

  const std::string text = ReadFile(Home() / "TARVIK.INI");
  EXPECT_NE(text.find("title=My own copy\n"), std::string::npos);
  EXPECT_NE(text.find("; a note of mine"), std::string::npos);
  EXPECT_NE(text.find("lookupTrack1=Stay the Night\n"), std::string::npos);
  TitleRecord record{"", 9, 33, 17};
  ReadDiscTitle(record);
  EXPECT_EQ(record.title, "My own copy");
}

TEST(StoredAnswerTest, AFileOfTodayHasNoAnswerAndKeepsItsTitle) {
  const std::string old = "[09:33:17]\ntitle=Kind of Blue\n";
  WriteFile(Home() / "TARVIK.INI", old);
  EXPECT_FALSE(ReadStoredAnswer(kKey, kDiscId));
  TitleRecord record{"", 9, 33, 17};
  ReadDiscTitle(record);
  EXPECT_EQ(record.title, "Kind of Blue");
  EXPECT_EQ(ReadFile(Home() / "TARVIK.INI"), old);  // reading writes nothing
}

TEST(StoredAnswerTest, AnotherAnswerReplacesTheWholeOfTheOldOne) {
  ASSERT_TRUE(StoreAnswer(kKey, Answer()));
  StoredAnswer other{"TqvKjMu7dMliSfmVEBtrL7sBSno-", "", false, {"Other", "", 0, {{2, {"Only two", ""}}}}};
  ASSERT_TRUE(StoreAnswer(kKey, other));
  EXPECT_FALSE(ReadStoredAnswer(kKey, kDiscId));
  ExpectSame(ReadStoredAnswer(kKey, other.discId), other);
  const std::string text = ReadFile(Home() / "TARVIK.INI");
  for (const char* gone :
       {"lookupTrack1", "lookupTrack3", "lookupArtist=", "lookupYear", "lookupTrackArtist1"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
}

TEST(StoredAnswerTest, ValuesEditedByHandAreTakenOnlyWhenWholeAndValid) {
  WriteFile(Home() / "TARVIK.INI",
            std::string("[09:33:17]\nlookupDisc=") + kDiscId + "\nlookupAlbum=" + std::string(300, 'x') +
                "\nlookupTrack1=caf\xC3\nlookupTrack2= Fine \nlookupTrack100=Past the end\n");
  std::optional<StoredAnswer> read = ReadStoredAnswer(kKey, kDiscId);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->titles.album, "");
  EXPECT_EQ(read->titles.tracks, (std::map<int, TrackTitleText>{{2, {"Fine", ""}}}));
}

}  // namespace
}  // namespace tarvik
