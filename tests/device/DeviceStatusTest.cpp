// SPDX-License-Identifier: GPL-3.0-or-later
// The status readings and the position of the current device, and how their failures are
// reported.

#include <gmock/gmock.h>

#include <functional>

#include "device/DeviceFixture.h"

namespace tarvik::device_test {
namespace {

using namespace platform::mci;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DeviceTest, ReadModeFollowsTheDrive) {
  LoadChanger({Disc({100, 200})});
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_STOP));
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  // A drive that held its pause and reports itself stopped stays paused for the player.
  player.changer().SetTransport(TransportState::Paused);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_STOP));
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);

  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_PLAY));
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);

  mcit::SetDoorOpen('D', true);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_OPEN));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

TEST_F(DeviceTest, ReadModeAddressesTheCurrentSlot) {
  LoadChanger({Disc({100}), Disc({100})}, 0);
  player.changer().PointAt(1);
  player.changer().ReadMode();
  EXPECT_EQ(player.changer().CurrentDevice(), player.changer().SlotDevice(1));
  EXPECT_EQ(mcit::Traffic().back().device, static_cast<MCIDEVICEID>(player.changer().SlotDevice(1)));
}

class DebugModeTest : public DeviceTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) SetModeLetter('d');
  }
  bool debug() const { return GetParam(); }
  std::vector<std::string> DebugOnly(std::string text) const {
    return debug() ? std::vector<std::string>{text} : std::vector<std::string>{};
  }
};

TEST_P(DebugModeTest, AFailedModeQueryShowsTheDriverTextAndReadsAsNotReady) {
  LoadChanger({Disc({100})});
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE);

  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_NOT_READY));

  std::vector<std::string> expected{mciGetErrorString(MCIERR_HARDWARE)};
  if (debug()) expected.push_back("Can not read MODE ...");
  EXPECT_EQ(MessagesShown(), expected);
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

struct QueryFailureCase {
  const char* name;
  std::function<int(PlayerWindow&)> read;
  const char* debugText;
  int result;
};

TEST_P(DebugModeTest, FailedSlotQueriesSpeakOnlyInDebugMode) {
  const QueryFailureCase cases[] = {
      {"media", [](PlayerWindow& p) { return p.changer().ReadMediaPresent(0); },
       "Can not read Media Present...", -1},
      {"tracks", [](PlayerWindow& p) { return p.changer().ReadTrackCount(0); },
       "Can not read Number of Disc...", -1},
      {"start", [](PlayerWindow& p) { return p.changer().ReadStartPosition(0); },
       "Can not read start Position of current track", -1},
  };
  LoadChanger({Disc({100})});
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE);
  for (const QueryFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    host.ClearMessages();
    EXPECT_EQ(c.read(player), c.result);
    EXPECT_EQ(MessagesShown(), DebugOnly(c.debugText));
    EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  }
}

TEST_P(DebugModeTest, DiscLengthFailuresTellWhichStepFailed) {
  LoadChanger({Disc({100})});
  mcit::FailCommand(0, MCI_SET, MCIERR_HARDWARE, 1);
  EXPECT_EQ(player.changer().ReadDiscLength(), -1);
  EXPECT_EQ(MessagesShown(), DebugOnly("Error ! Set TMSF"));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);

  player.changer().SetTransport(TransportState::Stopped);
  Forget();
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE, 1);
  EXPECT_EQ(player.changer().ReadDiscLength(), -4);
  std::vector<std::string> expected{mciGetErrorString(MCIERR_HARDWARE)};
  if (debug()) expected.push_back("Can not read Total MS...");
  EXPECT_EQ(MessagesShown(), expected);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_P(DebugModeTest, AFailedPositionReadingStopsAtTheFailedStep) {
  LoadChanger({Disc({100, 200})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  Forget();
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE, 1);

  EXPECT_EQ(player.RefreshPosition(), -1);

  ASSERT_EQ(mcit::Traffic().size(), 2u);  // MSF set, the failed position; nothing after
  EXPECT_EQ(mcit::Traffic()[0].command, MCI_SET);
  EXPECT_EQ(mcit::Traffic()[1].command, MCI_STATUS);
  EXPECT_EQ(MessagesShown(), DebugOnly("Error ! Read Position MSF"));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
}

TEST_P(DebugModeTest, TrackStartFailuresLeaveTheDiscNotReady) {
  LoadChanger({Disc({100, 200})});
  mcit::FailCommand(0, MCI_SET, MCIERR_HARDWARE, 1);
  EXPECT_EQ(player.changer().TrackStart(2), std::nullopt);
  EXPECT_EQ(MessagesShown(), DebugOnly("Error ! Set MSF"));
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);

  Forget();
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE, 1);
  EXPECT_EQ(player.changer().TrackStartInTrackTime(2), std::nullopt);
  EXPECT_EQ(MessagesShown(), DebugOnly("Error ! Read Position MSF"));
}

INSTANTIATE_TEST_SUITE_P(Modes, DebugModeTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Debug" : "Normal"; });

TEST_F(DeviceTest, TrackStartsAreReadAbsoluteAndInsideTheTrack) {
  LoadChanger({Disc({100, 200})});
  EXPECT_EQ(player.changer().TrackStart(2), (device::MsfTime{1, 42, 0}));
  EXPECT_EQ(player.changer().TrackStartInTrackTime(2), (TrackTime{2, {0, 0, 0}}));
  // The device is left in TMSF.
  EXPECT_EQ(Sent(MCI_SET).back().timeFormat, MCI_FORMAT_TMSF);
}

TEST_F(DeviceTest, RefreshPositionReadsDiscTimeTrackTimeAndTrackLength) {
  LoadChanger({Disc({100, 200, 300})});
  ASSERT_EQ(player.PlayTrackFrom(2, {}), 0);
  host.AdvanceMs(65'000);

  EXPECT_EQ(player.RefreshPosition(), 0);

  EXPECT_EQ(State().discTime.minutes, 2u);  // 0:02 lead-in + 1:40 of track 1 + 1:05
  EXPECT_EQ(State().discTime.seconds, 47u);
  EXPECT_EQ(State().currentTrack, 2u);
  EXPECT_EQ(State().trackTime.minutes, 1u);
  EXPECT_EQ(State().trackTime.seconds, 5u);
  EXPECT_EQ(State().trackLength.minutes, 3);
  EXPECT_EQ(State().trackLength.seconds, 20);
  EXPECT_EQ(Sent(MCI_SET).back().timeFormat, MCI_FORMAT_TMSF);
}

}  // namespace
}  // namespace tarvik::device_test
