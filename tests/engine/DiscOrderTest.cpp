// SPDX-License-Identifier: GPL-3.0-or-later
// The play list in disc order and in all-disc order.

#include <gmock/gmock.h>

#include "device/DeviceFixture.h"

namespace tarvik::device_test {
namespace {

using ::testing::ElementsAre;

// The first entries of the play list, as slot and track.
std::vector<PlayEntry> Entries(int count) {
  return std::vector<PlayEntry>(State().playList.begin(), State().playList.begin() + count);
}

TEST_F(DeviceTest, DiscOrderRunsFromTheFirstTrackUpwards) {
  LoadChanger({Disc({60}), Disc({60, 60, 60, 60, 60}, 2)}, 1);

  ASSERT_EQ(player.BuildDiscOrder(), 5);

  EXPECT_THAT(Entries(5), ElementsAre(PlayEntry{1, 2}, PlayEntry{1, 3}, PlayEntry{1, 4}, PlayEntry{1, 5},
                                      PlayEntry{1, 6}));
}

TEST_F(DeviceTest, DiscOrderOfAnUnreadableDiscIsEmpty) {
  LoadChanger({Disc({60, 60})});
  platform::mci::testing::FailCommand(0, platform::mci::MCI_STATUS, platform::mci::MCIERR_HARDWARE);
  EXPECT_EQ(player.BuildDiscOrder(), 0);
}

TEST_F(DeviceTest, AllDiscOrderStopsAtAHundredEntries) {
  std::vector<uint32_t> twentyTracks(20, 30);
  LoadChanger(std::vector<std::optional<Toc>>(6, Disc(twentyTracks)));

  ASSERT_EQ(player.BuildAllDiscsOrder(), 100);

  for (int slot = 0; slot < 5; ++slot) {
    SCOPED_TRACE(slot);
    for (int k = 0; k < 20; ++k) {
      EXPECT_EQ(State().playList[slot * 20 + k].disc, slot);
      EXPECT_EQ(State().playList[slot * 20 + k].track, k + 1);
    }
  }
}

TEST_F(DeviceTest, AllDiscOrderSkipsEmptyAndClosedSlots) {
  LoadChanger({Disc({60, 60}), std::nullopt, Disc({60}), Disc({60, 60})});
  player.changer().CloseSlot(3);

  ASSERT_EQ(player.BuildAllDiscsOrder(), 3);

  EXPECT_THAT(Entries(3), ElementsAre(PlayEntry{0, 1}, PlayEntry{0, 2}, PlayEntry{2, 1}));
}

}  // namespace
}  // namespace tarvik::device_test
