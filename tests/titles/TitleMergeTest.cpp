// SPDX-License-Identifier: GPL-3.0-or-later
// The one order of the disc's titles: typed, then the medium's, then the lookup's, for the
// disc's title and each track's.

#include <gtest/gtest.h>

#include "titles/TitleMerge.h"

namespace tarvik {
namespace {

struct Case {
  const char* name;
  TitleSources sources;
  DiscTitleText merged;
};

TEST(TitleMergeTest, EachFieldComesFromTheFirstPlaceThatKnowsIt) {
  const DiscTitleText lookup{
      "Bookends",
      "Simon & Garfunkel",
      1968,
      {{1, {"Save the Life of My Child", ""}}, {2, {"America", ""}}, {3, {"Overs", "Paul Simon"}}}};
  const DiscTitleText sheet{"BOOKENDS (sheet)", "S&G", 0, {{2, {"America (sheet)", ""}}, {4, {"", "Art"}}}};
  // Track 2 from the sheet, 1 and 3 from the lookup, and 4 (a performer only) from the sheet.
  const std::map<int, TrackTitleText> bothTracks = {{1, {"Save the Life of My Child", ""}},
                                                    {2, {"America (sheet)", ""}},
                                                    {3, {"Overs", "Paul Simon"}},
                                                    {4, {"", "Art"}}};
  const Case cases[] = {
      {"nothing known", {}, {}},
      {"the lookup alone", {"", {}, lookup, {}}, lookup},
      {"the sheet over the lookup, field by field",
       {"", sheet, lookup, {}},
       {"BOOKENDS (sheet)", "S&G", 1968, bothTracks}},
      {"the typed title over both, for the album only",
       {"My copy", sheet, lookup, {}},
       {"My copy", "S&G", 1968, bothTracks}},
      {"a typed track title over the sheet's and the lookup's, the artist kept",
       {"", sheet, lookup, {{2, "Mine"}, {3, "Overs, live"}}},
       {"BOOKENDS (sheet)",
        "S&G",
        1968,
        {{1, {"Save the Life of My Child", ""}},
         {2, {"Mine", ""}},
         {3, {"Overs, live", "Paul Simon"}},
         {4, {"", "Art"}}}}},
      {"a typed title for a track no other place knows",
       {"", {}, {}, {{5, "Hidden track"}}},
       {"", "", 0, {{5, {"Hidden track", ""}}}}},
      {"an empty typed track title says nothing", {"", {}, lookup, {{1, ""}}}, lookup},
      {"a track artist that is the disc's says nothing more",
       {"", {}, {"Album", "Paul Simon", 0, {{3, {"Overs", "Paul Simon"}}}}, {}},
       {"Album", "Paul Simon", 0, {{3, {"Overs", ""}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiscTitleText merged = MergeTitles(c.sources);
    EXPECT_EQ(merged.album, c.merged.album);
    EXPECT_EQ(merged.artist, c.merged.artist);
    EXPECT_EQ(merged.year, c.merged.year);
    EXPECT_EQ(merged.tracks, c.merged.tracks);
  }
}

TEST(TitleMergeTest, TitlesTypedInTheDialogReplaceOrTakeBackTheStoredOnes) {
  const TitleSources stored{
      "", {}, {"Bookends", "", 0, {{1, {"Save the Life", ""}}}}, {{1, "Mine"}, {2, "Two"}}};
  struct Typed {
    const char* name;
    std::map<int, std::string> typed;
    std::map<int, std::string> typedTracks;  // what the sources then hold
    std::string firstTrack;                  // and what track 1 is called
  };
  const Typed cases[] = {
      {"nothing typed", {}, {{1, "Mine"}, {2, "Two"}}, "Mine"},
      {"a new title over a stored one", {{1, "Ours"}}, {{1, "Ours"}, {2, "Two"}}, "Ours"},
      {"an empty title takes the stored one back", {{1, ""}}, {{2, "Two"}}, "Save the Life"},
      {"a title for a track without one", {{3, "Three"}}, {{1, "Mine"}, {2, "Two"}, {3, "Three"}}, "Mine"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.name);
    TitleSources sources = WithTypedTracks(stored, c.typed);
    EXPECT_EQ(sources.typedTracks, c.typedTracks);
    EXPECT_EQ(MergeTitles(sources).tracks.at(1).title, c.firstTrack);
  }
}

TEST(TitleMergeTest, TheTitleFieldNamesTheArtistBeforeTheAlbum) {
  EXPECT_EQ(TitleFieldText({"Bookends", "Simon & Garfunkel", 0, {}}), "Simon & Garfunkel - Bookends");
  EXPECT_EQ(TitleFieldText({"Bookends", "", 0, {}}), "Bookends");
  EXPECT_EQ(TitleFieldText({"", "Simon & Garfunkel", 0, {}}), "");
}

}  // namespace
}  // namespace tarvik
