// SPDX-License-Identifier: GPL-3.0-or-later
// The changer: counting its drives, the inventory, selecting slots and stepping through them.

#include <gmock/gmock.h>

#include "device/DeviceFixture.h"

namespace tarvik::device_test {
namespace {

using namespace platform::mci;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DeviceTest, CountsTheCdRomLettersFromTheFirstOne) {
  mcit::DefineDrives({{'F', Disc({60})}, {'G', std::nullopt}, {'H', Disc({60})}});
  int count = -1, first = -1;
  Changer::CountCdDrives(count, first);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(first, 5);

  mcit::DefineDrives({});
  Changer::CountCdDrives(count, first);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(first, kNoDriveIndex);
}

TEST_F(DeviceTest, InventoryPrefersTheLowestPlayableSlotAfterEmptyOnes) {
  DefineSlots({std::nullopt, std::nullopt, Disc({60, 60, 60}), Disc({60})});

  player.changer().TakeInventory();

  EXPECT_EQ(player.changer().DriveCount(), 4);
  EXPECT_EQ(player.changer().FirstDriveIndex(), 3);
  EXPECT_EQ(player.changer().CurrentDisc(), 2);
  EXPECT_EQ(player.changer().CurrentDevice(), player.changer().SlotDevice(2));
  EXPECT_EQ(player.changer().DiscsPresent(), 2);
  EXPECT_EQ(player.changer().OpenDeviceCount(), 4);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(player.changer().IsOpen(slot), slot < 4) << slot;
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_FALSE(player.changer().Busy());
  EXPECT_THAT(MessagesShown(), IsEmpty());
}

TEST_F(DeviceTest, InventoryWithoutDiscsMakesTheFirstOpenedSlotCurrent) {
  DefineSlots({std::nullopt, std::nullopt});
  player.changer().TakeInventory();
  EXPECT_EQ(player.changer().CurrentDisc(), 0);
  EXPECT_EQ(player.changer().DiscsPresent(), 0);
  EXPECT_EQ(player.changer().OpenDeviceCount(), 2);
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

TEST_F(DeviceTest, InventoryWithoutDrivesOpensNothing) {
  DefineSlots({});
  player.changer().TakeInventory();
  EXPECT_EQ(player.changer().DriveCount(), 0);
  EXPECT_EQ(player.changer().OpenDeviceCount(), 0);
  EXPECT_EQ(player.changer().DiscsPresent(), 0);
  EXPECT_THAT(Sent(MCI_OPEN), IsEmpty());
}

TEST_F(DeviceTest, ARepeatedInventoryClosesTheOpenDevicesFirst) {
  LoadChanger({Disc({60}), std::nullopt, Disc({60})});
  std::vector<int> idsBefore;
  for (int slot = 0; slot < 3; ++slot) idsBefore.push_back(player.changer().SlotDevice(slot));

  player.changer().TakeInventory();

  std::vector<mcit::TrafficEntry> closes = Sent(MCI_CLOSE);
  ASSERT_EQ(closes.size(), 3u);
  for (size_t n = 0; n < closes.size(); ++n)
    EXPECT_EQ(closes[n].device, static_cast<MCIDEVICEID>(idsBefore[n]));
  EXPECT_EQ(Sent(MCI_OPEN).size(), 3u);
  EXPECT_EQ(player.changer().OpenDeviceCount(), 3);
}

TEST_F(DeviceTest, ASlotWhoseDeviceWillNotCloseStaysOpen) {
  LoadChanger({Disc({60})});
  mcit::FailCommand(0, MCI_CLOSE, MCIERR_HARDWARE);
  EXPECT_EQ(player.changer().CloseSlot(0), -1);
  EXPECT_TRUE(player.changer().IsOpen(0));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
  EXPECT_EQ(player.changer().CloseSlot(1), 0);  // never opened
}

TEST_F(DeviceTest, SelectDiscStopsThePlayingDiscAndReadsTheNewOne) {
  LoadChanger({Disc({60, 60}), Disc({60, 60, 60})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  Forget();

  EXPECT_EQ(player.changer().SelectDisc(1), DeviceResult::Ok);

  ASSERT_FALSE(mcit::Traffic().empty());
  EXPECT_EQ(mcit::Traffic()[0].command, MCI_STOP);
  EXPECT_EQ(mcit::Traffic()[0].device, static_cast<MCIDEVICEID>(player.changer().SlotDevice(0)));
  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  EXPECT_EQ(player.changer().CurrentDevice(), player.changer().SlotDevice(1));
  EXPECT_EQ(player.changer().TrackCount(), 3u);
}

TEST_F(DeviceTest, SelectingAnUnusableSlotKeepsThePreviousOne) {
  LoadChanger({Disc({60, 60}), Disc({60})});
  const int device = player.changer().CurrentDevice();

  EXPECT_EQ(player.changer().SelectDisc(4), DeviceResult::Unusable);  // no drive behind slot 4

  EXPECT_EQ(player.changer().CurrentDisc(), 0);
  EXPECT_EQ(player.changer().CurrentDevice(), device);
  EXPECT_FALSE(player.changer().IsOpen(4));
}

TEST_F(DeviceTest, ReloadDiscReadsTheSlotWithoutStoppingIt) {
  LoadChanger({Disc({60, 60})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  Forget();
  EXPECT_EQ(player.changer().ReloadDisc(0), DeviceResult::Ok);
  EXPECT_THAT(Sent(MCI_STOP), IsEmpty());
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);
  EXPECT_FALSE(player.changer().Busy());
}

struct StepCase {
  int from;
  int direction;
  int to;
};

class ChangeDiscStepTest : public DeviceTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ChangeDiscStepTest, StepsToTheNeighbourWrappingAround) {
  const StepCase& c = GetParam();
  LoadChanger({Disc({60}), Disc({60, 60}), Disc({60, 60, 60})}, c.from);

  EXPECT_EQ(player.ChangeDisc(c.direction), DeviceResult::Ok);

  EXPECT_EQ(player.changer().CurrentDisc(), c.to);
  EXPECT_EQ(player.changer().TrackCount(), static_cast<unsigned>(c.to + 1));
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(Sent(MCI_SEEK).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Slots, ChangeDiscStepTest,
                         ::testing::Values(StepCase{0, 1, 1}, StepCase{2, 1, 0}, StepCase{0, 0, 2},
                                           StepCase{2, 0, 1}));

TEST_F(DeviceTest, SteppingOntoAnEmptySlotStopsThere) {
  LoadChanger({Disc({60}), std::nullopt, Disc({60})});

  EXPECT_EQ(player.ChangeDisc(1), DeviceResult::NoDisc);

  EXPECT_EQ(player.changer().CurrentDisc(), 1);
  EXPECT_EQ(player.changer().CurrentDevice(), player.changer().SlotDevice(1));
  EXPECT_THAT(Sent(MCI_SEEK), IsEmpty());
}

TEST_F(DeviceTest, SteppingPassesOverASlotThatCannotBeRead) {
  LoadChanger({Disc({60}), Disc({60}), Disc({60, 60})});
  mcit::FailCommand(1, MCI_GETDEVCAPS, MCIERR_HARDWARE);

  EXPECT_EQ(player.ChangeDisc(1), DeviceResult::Ok);

  EXPECT_EQ(player.changer().CurrentDisc(), 2);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DeviceTest, ASingleDriveIsNoChanger) {
  LoadChanger({Disc({60})});
  EXPECT_EQ(player.ChangeDisc(1), DeviceResult::Ok);
  EXPECT_THAT(mcit::Traffic(), IsEmpty());
  EXPECT_EQ(player.changer().CurrentDisc(), 0);
}

TEST_F(DeviceTest, ADriveThatNeverReportsItsPositionIsGivenUpOn) {
  LoadChanger({Disc({60}), Disc({60})});
  // Every time-format change fails: no slot reads, and no position can be refreshed.
  mcit::FailCommand(0, MCI_SET, MCIERR_HARDWARE);
  mcit::FailCommand(1, MCI_SET, MCIERR_HARDWARE);

  EXPECT_EQ(player.ChangeDisc(1), DeviceResult::Ok);

  EXPECT_EQ(Sent(MCI_SEEK).size(), 3u);
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

TEST_F(DeviceTest, ADiscThatRefusesTheSeekIsNotAskedAgain) {
  LoadChanger({Disc({60}), Disc({60})});
  mcit::FailCommand(1, MCI_SEEK, MCIERR_HARDWARE);

  EXPECT_EQ(player.ChangeDisc(1), DeviceResult::Ok);

  EXPECT_EQ(Sent(MCI_SEEK).size(), 1u);
  EXPECT_THAT(MessagesShown(), ElementsAre(CheckDiscText()));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

class ChangeDiscCursorTest : public DeviceTest, public ::testing::WithParamInterface<IconState> {};

TEST_P(ChangeDiscCursorTest, ShowsTheWaitCursorUnlessMinimisedByThePlayer) {
  tarvik::Changer windowedChanger;
  PlayerWindow windowed{windowedChanger};
  platform::ui::HeadlessWindow& window = host.Open(windowed);
  DefineSlots({Disc({60}), Disc({60})});
  windowed.changer().TakeInventory();
  windowed.shell.iconState = GetParam();
  window.SetCursor(platform::ui::StandardCursor::Arrow);

  windowed.ChangeDisc(1);

  platform::ui::StandardCursor expected = GetParam() == IconState::MinimizedByPlayer
                                              ? platform::ui::StandardCursor::Arrow
                                              : platform::ui::StandardCursor::Wait;
  EXPECT_EQ(window.Cursor().standardCursor, expected);
  host.Destroy();
}

INSTANTIATE_TEST_SUITE_P(IconStates, ChangeDiscCursorTest,
                         ::testing::Values(IconState::Framed, IconState::FrameAgainAtPaint,
                                           IconState::MinimizedByPlayer));

}  // namespace
}  // namespace tarvik::device_test
