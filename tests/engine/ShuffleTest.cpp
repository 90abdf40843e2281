// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "engine/PlayerScenario.h"
#include "engine/ShuffleRandom.h"

namespace tarvik::testing {
namespace {

int64_t wallSeconds = 1000;
int64_t FixedWallSeconds() { return wallSeconds; }

TEST(ShuffleRandomTest, DrawsTheClassicLibrarySequence) {
  engine::ShuffleRandom random(1);
  EXPECT_EQ(random.Next(), 41);
  EXPECT_EQ(random.Next(), 18467);
  EXPECT_EQ(random.Next(), 6334);
  EXPECT_EQ(random.Next(), 26500);
}

class ShuffleTest : public PlayerScenario {
 protected:
  ShuffleTest() {
    wallSeconds = 1000;
    platform::sys::SetWallSecondsForTesting(&FixedWallSeconds);
  }
  std::vector<int> Tracks() const {
    std::vector<int> tracks;
    for (int i = 0; i < state.playCount; ++i) tracks.push_back(static_cast<int>(state.playList[i].track));
    return tracks;
  }
};

TEST_F(ShuffleTest, ShufflesWithinOneSecondGiveTheSameOrder) {
  StartWithDisc(std::vector<double>(20, 30.0));
  state.modes.SetShuffle(ShuffleMode::Selected);
  host.AltKey('p');
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Playing);
  std::vector<int> first = Tracks();
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> inOrder(20);
  std::iota(inOrder.begin(), inOrder.end(), 1);
  EXPECT_EQ(sorted, inOrder);  // every track once
  EXPECT_NE(first, inOrder);

  host.AltKey('s');
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Selected);
  EXPECT_EQ(Tracks(), first);  // stop keeps the shuffled list
  host.AltKey('p');
  EXPECT_EQ(Tracks(), first);  // shuffled again, in the same second

  host.AltKey('s');
  wallSeconds = 1001;
  host.AltKey('p');
  EXPECT_NE(Tracks(), first);
}

TEST_F(ShuffleTest, PauseKeepsTheShuffledListAndResumesIt) {
  StartWithDisc(std::vector<double>(10, 30.0));
  state.modes.SetShuffle(ShuffleMode::Selected);
  host.AltKey('p');
  host.Tick();
  std::vector<int> list = Tracks();
  unsigned playing = state.currentTrack;
  host.AltKey('p');
  EXPECT_EQ(state.modes.Shuffle(), ShuffleMode::Selected);
  wallSeconds = 2000;
  host.AltKey('p');
  host.Tick();
  EXPECT_EQ(Tracks(), list);
  EXPECT_TRUE(Plays(playing));
}

// TRACK UP while paused may land on an entry of another disc; PLAY plays that entry, the one
// the LCD shows, from the same shuffled list.
TEST_F(ShuffleTest, PlayAfterPauseAndASkipOntoAnotherDiscPlaysTheEntryShown) {
  Start({{'D', mcit::TocFromLengths({30, 30, 30, 30})}, {'E', mcit::TocFromLengths({30, 30, 30, 30})}});
  host.Tick();
  state.modes.SetShuffle(ShuffleMode::Selected);
  state.modes.SetScope(DiscScope::AllDiscs);
  host.AltKey('p');
  host.Tick();
  ASSERT_EQ(player.changer().Transport(), TransportState::Playing);
  std::vector<int> list = Tracks();
  host.AltKey('p');
  ASSERT_EQ(player.changer().Transport(), TransportState::Paused);
  const int pausedDisc = player.changer().CurrentDisc();
  for (int skips = 0; skips < state.playCount && player.changer().CurrentDisc() == pausedDisc; ++skips) {
    host.AltKey('r');
    host.Tick();
  }
  ASSERT_NE(player.changer().CurrentDisc(), pausedDisc);
  const unsigned shownTrack = state.currentTrack;
  const int shownDisc = player.changer().CurrentDisc();
  wallSeconds = 2000;  // a reshuffle would give another order
  mcit::ClearTraffic();
  host.AltKey('p');
  host.Tick();
  ASSERT_EQ(PlayCommands().size(), 1u);
  EXPECT_EQ(PlayCommands()[0].device,
            static_cast<platform::mci::MCIDEVICEID>(player.changer().SlotDevice(shownDisc)));
  EXPECT_EQ(platform::mci::MCI_TMSF_TRACK(PlayCommands()[0].from), shownTrack);
  EXPECT_EQ(Tracks(), list);
}

TEST_F(ShuffleTest, AllDiscShuffleHoldsEveryTrackOfEveryDisc) {
  Start({{'D', mcit::TocFromLengths({30, 30, 30})},
         {'E', std::nullopt},
         {'F', mcit::TocFromLengths({30, 30})}});
  state.modes.SetScope(DiscScope::AllDiscs);
  state.playCount = player.BuildShuffledAllDiscs();
  ASSERT_EQ(state.playCount, 5);
  std::vector<std::pair<int, int>> entries;
  for (int i = 0; i < 5; ++i) entries.emplace_back(state.playList[i].disc, state.playList[i].track);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {2, 1}, {2, 2}}));
}

}  // namespace
}  // namespace tarvik::testing
