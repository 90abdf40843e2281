// SPDX-License-Identifier: GPL-3.0-or-later
// Disc ids against pairs of table of contents and id that others have published: the test
// discs of libdiscid (metabrainz/libdiscid, test/test_put.c) and of python-discid
// (metabrainz/python-discid, test/test_discid.py). Offsets count from the start of the disc,
// as MusicBrainz gives them: track 1 of a pressed disc starts at 150.

#include <gtest/gtest.h>

#include "platform/lookup/DiscId.h"

namespace platform::lookup {
namespace {

struct KnownDisc {
  const char* name;
  uint8_t firstTrack;
  std::vector<uint32_t> starts;
  uint32_t leadOut;
  const char* id;
};

const KnownDisc kKnownDiscs[] = {
    {"libdiscid's test disc, 22 tracks",
     1,
     {150,    9700,   25887,  39297,  53795,  63735,  77517,  94877,  107270, 123552, 135522,
      148422, 161197, 174790, 192022, 205545, 218010, 228700, 239590, 255470, 266932, 288750},
     303602,
     "xUp1F2NkfP8s8jaeFn_Av3jNEI4-"},
    {"Guano Apes, Don't Give Me Names",
     1,
     {150, 17510, 33275, 45910, 57805, 78310, 94650, 109580, 132010, 149160, 165115, 177710, 203325, 215555,
      235590},
     258725,
     "TqvKjMu7dMliSfmVEBtrL7sBSno-"},
    {"Lunar, There Is No 1: the first track is 2",
     2,
     {150, 11512, 34143, 50747, 63640, 98491, 123534, 174410, 195438, 201127},
     225781,
     "6RDuz0d7.M5SVMLe1z4DP0yaEC8-"},
    {"one track", 1, {150}, 44942, "ANJa4DGYN_ktpzOwvVPtcjwP7mE-"},
    {"Korn, See You on the Other Side: audio before track 1",
     1,
     {5475, 19645, 34416, 51655, 68900, 90015, 111090, 130510, 158652, 173635, 189015, 208122, 224413,
      252866},
     275749,
     "CnkXRItZOUxex7JwyWmHfdbFdqE-"},
};

mci::DiscToc Toc(const KnownDisc& disc) { return {disc.firstTrack, disc.starts, disc.leadOut, {}}; }

TEST(DiscIdTest, KnownDiscsGetTheirPublishedIds) {
  for (const KnownDisc& disc : kKnownDiscs) {
    SCOPED_TRACE(disc.name);
    EXPECT_EQ(MusicBrainzDiscId(Toc(disc)), disc.id);
    EXPECT_TRUE(IsDiscId(disc.id));
  }
}

// python-discid's Guano Apes disc is an Enhanced CD whose id leaves out its last, data track:
// that track starts 11400 frames (the lead-out, the lead-in and the pause between the two
// sessions) after the audio session's lead-out at 258725.
TEST(DiscIdTest, ADataTrackAfterTheAudioIsLeftOutAsTheServiceCountsIt) {
  KnownDisc enhanced = kKnownDiscs[1];
  enhanced.starts.push_back(258725 + 11400);
  mci::DiscToc toc = Toc(enhanced);
  toc.leadOut = 258725 + 11400 + 30000;
  toc.dataTracks.assign(16, false);
  toc.dataTracks[15] = true;
  EXPECT_EQ(MusicBrainzDiscId(toc), "TqvKjMu7dMliSfmVEBtrL7sBSno-");
}

TEST(DiscIdTest, DiscsWithoutAudioOrWithoutSoundContentsHaveNoId) {
  mci::DiscToc dataOnly{1, {150}, 44942, {true}};
  EXPECT_EQ(MusicBrainzDiscId(dataOnly), std::nullopt);
  EXPECT_EQ(MusicBrainzDiscId(mci::DiscToc{}), std::nullopt);
  mci::DiscToc falling{1, {150, 100}, 44942, {}};
  EXPECT_EQ(MusicBrainzDiscId(falling), std::nullopt);
}

TEST(DiscIdTest, OnlyTextsOfTheIdsFormAreIds) {
  for (const char* text : {"", "TqvKjMu7dMliSfmVEBtrL7sBSno", "TqvKjMu7dMliSfmVEBtrL7sBSno/",
                           "../../../../../../etc/passwd", "TqvKjMu7dMliSfmVEBtrL7sBSno-x"})
    EXPECT_FALSE(IsDiscId(text)) << text;
}

}  // namespace
}  // namespace platform::lookup
