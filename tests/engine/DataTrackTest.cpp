// SPDX-License-Identifier: GPL-3.0-or-later
// Discs with data tracks, as a mixed-mode CD (data first) and an enhanced CD (data last) hold
// them: every way of playing passes over the data, and the panel keeps the disc's own numbers.

#include <gtest/gtest.h>

#include "engine/PlayerScenario.h"

namespace tarvik::testing {
namespace {

class DataTrackTest : public PlayerScenario {
 protected:
  // Four tracks of 60 s; track 1 (mixed mode) or track 4 (enhanced CD) holds data.
  static mcit::Toc Disc(bool dataFirst) {
    mcit::Toc toc = mcit::TocFromLengths({60, 60, 60, 60});
    toc.dataTracks = dataFirst ? std::vector<bool>{true, false, false, false}
                               : std::vector<bool>{false, false, false, true};
    return toc;
  }
  std::vector<int> ListedTracks() const {
    std::vector<int> tracks;
    for (int i = 0; i < state.playCount; ++i) tracks.push_back(state.playList[static_cast<size_t>(i)].track);
    return tracks;
  }
  std::vector<unsigned> PlayedTracks() const {
    std::vector<unsigned> tracks;
    for (const auto& play : PlayCommands()) tracks.push_back(platform::mci::MCI_TMSF_TRACK(play.from));
    return tracks;
  }
};

TEST_F(DataTrackTest, DiscOrderAndAllDiscsOrderLeaveTheDataTracksOut) {
  Start({{'D', Disc(true)}, {'E', Disc(false)}});
  EXPECT_EQ(ListedTracks(), (std::vector<int>{2, 3, 4}));
  state.playCount = player.BuildAllDiscsOrder();
  EXPECT_EQ(ListedTracks(), (std::vector<int>{2, 3, 4, 1, 2, 3}));
  for (int round = 0; round < 5; ++round) {
    state.playCount = player.BuildShuffledAllDiscs();
    for (int i = 0; i < state.playCount; ++i)
      EXPECT_FALSE(state.playList[static_cast<size_t>(i)].disc == 0 &&
                   state.playList[static_cast<size_t>(i)].track == 1);
    EXPECT_EQ(state.playCount, 6);
  }
}

TEST_F(DataTrackTest, PlayOnAMixedModeDiscStartsWithTheMusicAndShowsItsRealNumberAndTime) {
  Start({{'D', Disc(true)}});
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(2));
  ASSERT_TRUE(TickUntil([&] { return state.trackTime.seconds >= 5; }));
  EXPECT_EQ(state.currentTrack, 2u);
  // Disc time counts the data track: 0:02 of lead-in, 1:00 of data, then 0:05.
  EXPECT_EQ(state.discTime.minutes, 1u);
  EXPECT_EQ(state.discTime.seconds, 7u);
  ASSERT_TRUE(TickUntil([&] { return !state.autoPlay; }, 20000));
  EXPECT_EQ(PlayedTracks(), (std::vector<unsigned>{2, 3, 4}));
}

TEST_F(DataTrackTest, TrackUpAndDownStepOverTheDataTrack) {
  Start({{'D', Disc(true)}});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(Plays(2));
  host.AltKey('<');  // at 0:00 of the first entry: back to the last one
  host.Tick();
  EXPECT_TRUE(Plays(4));
  host.AltKey('>');
  host.Tick();
  EXPECT_TRUE(Plays(2));
}

TEST_F(DataTrackTest, AMixedModeDiscComesUpOnItsFirstSongAndTrackUpCountsFromIt) {
  Start({{'D', Disc(true)}});
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(state.currentTrack, 2u);
  EXPECT_EQ(player.changer().TrackCount(), 4u);
  host.AltKey('>');
  host.Tick();
  EXPECT_EQ(state.currentTrack, 3u);
  host.AltKey('<');
  host.Tick();
  host.AltKey('<');
  host.Tick();
  EXPECT_EQ(state.currentTrack, 4u);  // from the first song back to the last
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DataTrackTest, OnAnEnhancedCdTrackUpFromTheLastSongWrapsToTheFirst) {
  Start({{'D', Disc(false)}});
  host.AltKey('p');
  host.Tick();
  ASSERT_TRUE(Plays(1));
  host.AltKey('>');
  host.Tick();
  host.AltKey('>');
  host.Tick();
  ASSERT_TRUE(Plays(3));
  host.AltKey('>');
  host.Tick();
  EXPECT_TRUE(Plays(1));
}

TEST_F(DataTrackTest, ATypedDataTrackBeepsAsANumberBeyondTheDiscAndNothingPlays) {
  Start({{'D', Disc(true)}});
  player.EnterDigit(0);  // track 1
  EXPECT_EQ(state.currentTrack, 1u);
  mcit::ClearTraffic();
  host.AltKey('p');
  EXPECT_EQ(host.Beeps(), 1);
  host.Tick(5);
  EXPECT_TRUE(PlayCommands().empty());
  player.EnterDigit(2);  // track 3 plays
  host.AltKey('p');
  host.Tick();
  EXPECT_TRUE(Plays(3));
  EXPECT_EQ(host.Beeps(), 1);
}

TEST_F(DataTrackTest, AProgramPassesOverAnEntryOfADataTrack) {
  Start({{'D', Disc(true)}});
  LoadProgram({3, 1, 2, 1});
  host.Tick();
  mcit::ClearTraffic();
  host.AltKey('p');
  ASSERT_TRUE(TickUntil([&] { return !state.autoPlay; }, 20000));
  EXPECT_EQ(PlayedTracks(), (std::vector<unsigned>{3, 2}));
}

}  // namespace
}  // namespace tarvik::testing
