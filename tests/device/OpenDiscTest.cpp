// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the disc of the current slot, and measuring its tracks.

#include <gmock/gmock.h>

#include "device/DeviceFixture.h"

namespace tarvik::device_test {
namespace {

using namespace platform::mci;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(DeviceTest, OpenDiscReadsTheDiscAndBuildsItsOrder) {
  DefineSlots({Disc({100, 200, 300, 400})});
  player.changer().PointAt(0);

  EXPECT_EQ(player.changer().OpenDisc(), DeviceResult::Ok);

  std::vector<mcit::TrafficEntry> opens = Sent(MCI_OPEN);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].device, 0u);
  EXPECT_EQ(opens[0].flags, MCI_OPEN_TYPE | MCI_WAIT);
  EXPECT_NE(player.changer().SlotDevice(0), 0);
  EXPECT_EQ(player.changer().CurrentDevice(), player.changer().SlotDevice(0));
  EXPECT_EQ(player.changer().TrackCount(), 4u);
  EXPECT_EQ(State().currentTrack, 1u);
  EXPECT_EQ(State().trackLength.minutes, 1);
  EXPECT_EQ(State().trackLength.seconds, 40);
  EXPECT_EQ(player.changer().DiscLength().minutes, 16);
  EXPECT_EQ(player.changer().DiscLength().seconds, 40);
  EXPECT_EQ(State().playCount, 4);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_THAT(MessagesShown(), IsEmpty());
}

TEST_F(DeviceTest, OpenDiscKeepsALoadedProgram) {
  DefineSlots({Disc({100, 200, 300, 400})});
  State().modes.SetProgram(ProgramMode::Idle);
  State().playCount = 9;
  EXPECT_EQ(player.changer().OpenDisc(), DeviceResult::Ok);
  EXPECT_EQ(State().playCount, 9);
}

TEST_F(DeviceTest, OpenDiscOfAPlayingDiscReadsTheElapsedTime) {
  LoadChanger({Disc({100, 200})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  host.AdvanceMs(65'000);

  EXPECT_EQ(player.changer().OpenDisc(), DeviceResult::Ok);
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);
  EXPECT_EQ(State().discTime.minutes, 1u);  // 0:02 lead-in + 1:05
  EXPECT_EQ(State().discTime.seconds, 7u);
  EXPECT_EQ(Sent(MCI_SET).back().timeFormat, MCI_FORMAT_TMSF);
}

struct OpenFailureCase {
  const char* name;
  uint32_t command;  // made to fail once; 0 none
  bool discInDrive;
  int result;
  const char* debugText;  // shown after the driver text under "/debug"; null: no report at all
};

class OpenDiscFailureTest : public DeviceTest,
                            public ::testing::WithParamInterface<std::tuple<OpenFailureCase, bool>> {};

TEST_P(OpenDiscFailureTest, TellsWhichCheckFailed) {
  const auto& [c, debug] = GetParam();
  DefineSlots({c.discInDrive ? std::optional<Toc>(Disc({100, 200})) : std::nullopt});
  if (debug) SetModeLetter('d');
  if (c.command != 0) mcit::FailCommand(0, c.command, MCIERR_HARDWARE, 1);

  EXPECT_EQ(static_cast<int>(player.changer().OpenDisc()), c.result);  // the codes callers have always tested

  std::vector<std::string> expected;
  if (c.debugText) {
    expected.push_back(mciGetErrorString(MCIERR_HARDWARE));
    if (debug) expected.push_back(c.debugText);
  }
  EXPECT_EQ(MessagesShown(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, OpenDiscFailureTest,
    ::testing::Combine(::testing::Values(OpenFailureCase{"EmptyDrive", 0, false, -2, nullptr},
                                         OpenFailureCase{"DeviceDoesNotOpen", MCI_OPEN, true, -1, nullptr},
                                         OpenFailureCase{"MediaQueryFails", MCI_STATUS, true, -2,
                                                         "Can not read Media Present..."},
                                         OpenFailureCase{"CapabilityQueryFails", MCI_GETDEVCAPS, true, -4,
                                                         "Capability:NOT CAN PLAY ..."},
                                         OpenFailureCase{"TimeFormatFails", MCI_SET, true, -4,
                                                         "Can not set TMSF"}),
                       ::testing::Bool()),
    NameWithDebugMode());

TEST_F(DeviceTest, OpenDiscOfASlotWithoutADeviceFailsQuietly) {
  DefineSlots({Disc({100})});
  player.changer().PointAt(3);
  EXPECT_EQ(player.changer().OpenDisc(), DeviceResult::Unusable);
  EXPECT_THAT(MessagesShown(), IsEmpty());
}

struct MeasureCase {
  const char* name;
  Toc toc;
  unsigned track;
  int minutes, seconds, frames;
};

class MeasureTrackTest : public DeviceTest, public ::testing::WithParamInterface<MeasureCase> {};

TEST_P(MeasureTrackTest, MeasuresFromTheTableOfContents) {
  const MeasureCase& c = GetParam();
  LoadChanger({c.toc});
  EXPECT_EQ(player.changer().TrackLength(c.track).value_or(device::MsfTime{}),
            (device::MsfTime{c.minutes, c.seconds, c.frames}));
  // And the window shows that length.
  player.MeasureTrack(c.track);
  EXPECT_EQ(State().trackLength.minutes, c.minutes);
  EXPECT_EQ(State().trackLength.seconds, c.seconds);
  EXPECT_EQ(State().trackLength.frames, c.frames);
  EXPECT_THAT(MessagesShown(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, MeasureTrackTest,
    ::testing::Values(
        // The last track ends where the disc ends: 40:10:00 to 45:58:70 after 0:02:00.
        MeasureCase{"LastTrackToTheEndOfTheDisc",
                    Toc{1, {kFirstTrackStart, Frames(40, 10, 0)}, Frames(46, 0, 70), {}}, 2, 5, 50, 70},
        MeasureCase{"LastTrackWhenTheFirstStartsOffTheSecond",
                    Toc{1, {Frames(0, 2, 70), Frames(10, 0, 0)}, Frames(13, 30, 10), {}}, 2, 3, 30, 10},
        MeasureCase{"TrackUpToTheNext", DiscOfFrames({Frames(3, 20, 0), Frames(1, 0, 0), Frames(0, 30, 0)}),
                    2, 1, 0, 0},
        MeasureCase{"BorrowsAcrossFieldsOfTheStarts",
                    Toc{1, {kFirstTrackStart, Frames(3, 59, 74), Frames(5, 0, 1)}, Frames(7, 0, 0), {}}, 2, 1,
                    0, 2},
        // On a disc that begins with track 2, its last track (6) ends with the disc.
        MeasureCase{"LastTrackOfADiscBeginningWithTrackTwo", Disc({60, 60, 60, 60, 90}, 2), 6, 1, 30, 0},
        MeasureCase{"TrackBeyondTheDisc", Disc({60, 60}), 5, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, ATrackThatCannotBeMeasuredHasNoLength) {
  LoadChanger({Disc({100, 200})});
  State().trackLength.minutes = 7;
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE, 1);
  EXPECT_EQ(player.changer().TrackLength(1), std::nullopt);
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE, 1);
  player.MeasureTrack(1);
  EXPECT_EQ(State().trackLength.minutes, 0);
  EXPECT_EQ(State().trackLength.seconds, 0);
  EXPECT_EQ(State().trackLength.frames, 0);
}

}  // namespace
}  // namespace tarvik::device_test
