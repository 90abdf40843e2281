// SPDX-License-Identifier: GPL-3.0-or-later
// TransportState::Playing a range, pausing, stopping, seeking and the door of the current slot.

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "device/DeviceFixture.h"
#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace tarvik::device_test {
namespace {

using namespace platform::mci;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct PlayEndCase {
  const char* name;
  uint32_t trackFrames;
  char modeLetter;
  uint32_t endTmsf;
};

class PlayTrackEndTest : public DeviceTest, public ::testing::WithParamInterface<PlayEndCase> {};

TEST_P(PlayTrackEndTest, StopsOnTheLastFrameOfTheRange) {
  const PlayEndCase& c = GetParam();
  LoadChanger({DiscOfFrames({c.trackFrames, Frames(1, 40, 0)})});
  SetModeLetter(c.modeLetter);

  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);

  std::vector<mcit::TrafficEntry> plays = Sent(MCI_PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].flags, MCI_FROM | MCI_TO);
  EXPECT_EQ(plays[0].from, MCI_MAKE_TMSF(1, 0, 0, 1));
  EXPECT_EQ(plays[0].to, c.endTmsf);
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);
  EXPECT_FALSE(player.changer().Busy());
}

INSTANTIATE_TEST_SUITE_P(
    EndOfTrack, PlayTrackEndTest,
    ::testing::Values(
        // A track ending on frame 0 borrows its last frame from the second before.
        PlayEndCase{"FrameZeroBorrowsASecond", Frames(3, 20, 0), ' ', MCI_MAKE_TMSF(1, 3, 19, 74)},
        // ... and from the minute before when the seconds are 0 too.
        PlayEndCase{"SecondZeroBorrowsAMinute", Frames(3, 0, 0), ' ', MCI_MAKE_TMSF(1, 2, 59, 74)},
        PlayEndCase{"LastFrame", Frames(3, 20, 10), ' ', MCI_MAKE_TMSF(1, 3, 20, 9)},
        // Intro play stops 10 seconds in, super play 3 seconds in.
        PlayEndCase{"IntroPlay", Frames(3, 20, 0), 'i', MCI_MAKE_TMSF(1, 0, 9, 74)},
        PlayEndCase{"SuperPlay", Frames(3, 20, 10), 's', MCI_MAKE_TMSF(1, 0, 3, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceTest, PlayTrackStartsInsideTheTrackOnFrameOne) {
  LoadChanger({Disc({100, 200, 300})});
  ASSERT_EQ(player.PlayTrackFrom(2, {1, 5, 0}), 0);
  std::vector<mcit::TrafficEntry> plays = Sent(MCI_PLAY);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].from, MCI_MAKE_TMSF(2, 1, 5, 1));
  EXPECT_EQ(plays[0].to, MCI_MAKE_TMSF(2, 3, 19, 74));
}

TEST_F(DeviceTest, PlayTrackBeyondTheLastTrackSendsNothing) {
  LoadChanger({Disc({100, 200})});
  State().trackTime = {4, 30, 0};

  EXPECT_EQ(player.PlayTrackFrom(3, {}), -2);

  EXPECT_THAT(mcit::Traffic(), IsEmpty());
  EXPECT_EQ(State().trackTime.minutes, 0u);
  EXPECT_EQ(State().trackTime.seconds, 0u);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DeviceTest, PlayTrackOfATrackThatCannotBeMeasuredIsNotSent) {
  LoadChanger({Disc({100, 200})});
  mcit::FailCommand(0, MCI_STATUS, MCIERR_HARDWARE);

  EXPECT_EQ(player.PlayTrackFrom(1, {}), -1);
  EXPECT_THAT(Sent(MCI_PLAY), IsEmpty());
  EXPECT_FALSE(player.changer().Busy());
}

TEST_F(DeviceTest, PlayTrackRefusedByTheDriveFailsQuietly) {
  LoadChanger({Disc({100, 200})});
  mcit::FailCommand(0, MCI_PLAY, MCIERR_HARDWARE);

  EXPECT_EQ(player.PlayTrackFrom(1, {}), -1);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_THAT(MessagesShown(), IsEmpty());
}

TEST_F(DeviceTest, TheDeviceStopsByItselfAtTheEndOfTheTrack) {
  LoadChanger({Disc({5, 100})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  host.AdvanceMs(3000);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_PLAY));
  host.AdvanceMs(3000);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_STOP));
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DeviceTest, PauseWhileStoppedSendsNothingButEndsAutoPlay) {
  LoadChanger({Disc({100})});
  State().autoPlay = true;

  player.Pause();

  EXPECT_FALSE(State().autoPlay);
  EXPECT_THAT(mcit::Traffic(), IsEmpty());
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DeviceTest, PauseWhilePlayingHoldsTheDiscAndIdlesRunningModes) {
  LoadChanger({Disc({100})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  State().autoPlay = true;
  State().modes.SetProgram(ProgramMode::Playing);
  State().modes.SetShuffle(ShuffleMode::Playing);
  Forget();

  player.Pause();

  EXPECT_EQ(Sent(MCI_PAUSE).size(), 1u);
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);
  EXPECT_EQ(State().modes.Program(), ProgramMode::Idle);
  EXPECT_EQ(State().modes.Shuffle(), ShuffleMode::Selected);
  EXPECT_FALSE(State().autoPlay);
  EXPECT_EQ(player.changer().ReadMode(), static_cast<int>(MCI_MODE_PAUSE));
  EXPECT_EQ(player.changer().Transport(), TransportState::Paused);
}

// The transport commands whose failure must reach the user: the command's name under
// "/debug", the check-the-disc message otherwise.
struct TransportFailureCase {
  const char* name;
  uint32_t command;
  void (*run)(PlayerWindow&);
  const char* debugText;
  TransportState stateAfter;
};

class TransportFailureTest : public DeviceTest,
                             public ::testing::WithParamInterface<std::tuple<TransportFailureCase, bool>> {};

TEST_P(TransportFailureTest, ReportsTheFailureAndKeepsTheState) {
  const auto& [c, debug] = GetParam();
  LoadChanger({Disc({100, 200})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  Forget();
  if (debug) SetModeLetter('d');
  mcit::FailCommand(0, c.command, MCIERR_HARDWARE);

  c.run(player);

  EXPECT_THAT(MessagesShown(), ElementsAre(debug ? std::string(c.debugText) : CheckDiscText()));
  EXPECT_EQ(player.changer().Transport(), c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TransportFailureTest,
    ::testing::Combine(
        ::testing::Values(
            TransportFailureCase{"Stop", MCI_STOP, [](PlayerWindow& p) { EXPECT_EQ(p.changer().Stop(), -1); },
                                 "STOP error !", TransportState::Playing},
            TransportFailureCase{"Pause", MCI_PAUSE, [](PlayerWindow& p) { p.Pause(); }, "PAUSE error !",
                                 TransportState::Playing},
            TransportFailureCase{"Seek", MCI_SEEK, [](PlayerWindow& p) { EXPECT_EQ(p.SeekToPosition(), -1); },
                                 "SEEK error !", TransportState::Playing}),
        ::testing::Bool()),
    NameWithDebugMode());

TEST_F(DeviceTest, SeekGoesToTheTrackPositionAndLeavesTheDeviceStopped) {
  LoadChanger({Disc({100, 200})});
  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  State().currentTrack = 2;
  State().trackTime = {1, 15, 0};
  Forget();

  EXPECT_EQ(player.SeekToPosition(), 0);

  std::vector<mcit::TrafficEntry> seeks = Sent(MCI_SEEK);
  ASSERT_EQ(seeks.size(), 1u);
  EXPECT_EQ(seeks[0].flags, MCI_TO);
  EXPECT_EQ(seeks[0].to, MCI_MAKE_TMSF(2, 1, 15, 0));
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
}

TEST_F(DeviceTest, AFailedDoorCommandBeepsOnceAndLeavesTheDiscNotReady) {
  LoadChanger({Disc({100})});
  State().modes.SetProgram(ProgramMode::Idle);
  mcit::FailCommand(0, MCI_SET, MCIERR_HARDWARE);

  player.EjectOrLoad();

  EXPECT_EQ(host.Beeps(), 1);
  EXPECT_THAT(MessagesShown(), IsEmpty());
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
  EXPECT_EQ(State().modes.Program(), ProgramMode::Idle);  // nothing else changes
}

TEST_F(DeviceTest, EjectOpensTheDoorAndLoadClosesItAndReadsTheDisc) {
  LoadChanger({Disc({100, 200, 300})});
  State().autoPlay = true;
  State().modes.SetProgram(ProgramMode::Idle);
  State().modes.SetScope(DiscScope::AllDiscs);
  player.engine.trackEntryState = TrackEntryState::TwoDigits;
  player.buttons.playEnabled = true;

  player.EjectOrLoad();

  std::vector<mcit::TrafficEntry> sets = Sent(MCI_SET);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets[0].flags, MCI_SET_DOOR_OPEN);
  EXPECT_FALSE(State().autoPlay);
  EXPECT_EQ(State().modes.Program(), ProgramMode::Off);
  EXPECT_EQ(State().modes.Scope(), DiscScope::CurrentDisc);
  EXPECT_EQ(player.engine.trackEntryState, TrackEntryState::None);
  EXPECT_FALSE(player.buttons.playEnabled);
  EXPECT_EQ(player.changer().Transport(), TransportState::NotReady);
  EXPECT_EQ(host.Beeps(), 0);

  Forget();
  player.EjectOrLoad();

  sets = Sent(MCI_SET);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets[0].flags, MCI_SET_DOOR_CLOSED);
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(player.changer().TrackCount(), 3u);
  EXPECT_TRUE(player.changer().IsOpen(0));
}

TEST_F(DeviceTest, AWavFileThatCannotBeWrittenIsToldOnceAtTheFirstPlay) {
  const std::string pipe = (testing::Home() / "heard.wav").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  platform::profile::WritePrivateProfileString("Audio", "Output", pipe, "system.ini");
  LoadChanger({Disc({5, 5})});
  EXPECT_THAT(MessagesShown(), IsEmpty());  // the inventory opened it; the play tells it

  ASSERT_EQ(player.PlayTrackFrom(1, {}), 0);
  EXPECT_THAT(MessagesShown(),
              ElementsAre("The sound cannot be written into " + pipe +
                          ": it is a named pipe (FIFO), not a file. The disc plays on silently."));
  ASSERT_EQ(player.PlayTrackFrom(2, {}), 0);
  EXPECT_EQ(MessagesShown().size(), 1u);
}

}  // namespace
}  // namespace tarvik::device_test
