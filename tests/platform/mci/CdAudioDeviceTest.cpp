// SPDX-License-Identifier: GPL-3.0-or-later
// The CD-audio device as the player drives it: status items, time formats, the transport
// on the clock, the door, and empty drives.

#include "platform/mci/MciFixture.h"

namespace tarvik::testing {
namespace {

using platform::mci::testing::DefineDrives;
using platform::mci::testing::TocFromLengths;

// Three tracks of 200, 180.4 and 240 seconds: starts at 00:02:00, 03:22:00, 06:22:30.
class CdAudioDeviceTest : public MciFixture {
 protected:
  CdAudioDeviceTest() {
    DefineDrives({{'D', TocFromLengths({200, 180.4, 240})}, {'E', std::nullopt}});
    id_ = Open(0);
  }
  MCIDEVICEID id_ = 0;
};

TEST_F(CdAudioDeviceTest, AnswersEveryStatusItemInBothFormats) {
  struct Case {
    uint32_t format, item, flags, track, reply;
  };
  const Case cases[] = {
      {MCI_FORMAT_MSF, MCI_STATUS_NUMBER_OF_TRACKS, 0, 0, 3},
      {MCI_FORMAT_MSF, MCI_STATUS_MEDIA_PRESENT, 0, 0, 1},
      {MCI_FORMAT_MSF, MCI_STATUS_MODE, 0, 0, MCI_MODE_STOP},
      {MCI_FORMAT_MSF, MCI_STATUS_POSITION, MCI_STATUS_START, 0, MCI_MAKE_MSF(0, 2, 0)},
      {MCI_FORMAT_TMSF, MCI_STATUS_POSITION, MCI_STATUS_START, 0, MCI_MAKE_TMSF(1, 0, 0, 0)},
      {MCI_FORMAT_MSF, MCI_STATUS_POSITION, MCI_TRACK, 3, MCI_MAKE_MSF(6, 22, 30)},
      {MCI_FORMAT_TMSF, MCI_STATUS_POSITION, MCI_TRACK, 3, MCI_MAKE_TMSF(3, 0, 0, 0)},
      // Lengths come in the MSF layout whatever the format.
      {MCI_FORMAT_TMSF, MCI_STATUS_LENGTH, MCI_TRACK, 2, MCI_MAKE_MSF(3, 0, 30)},
      {MCI_FORMAT_MSF, MCI_STATUS_LENGTH, MCI_TRACK, 3, MCI_MAKE_MSF(4, 0, 0)},
      {MCI_FORMAT_TMSF, MCI_STATUS_LENGTH, MCI_STATUS_START, 0, MCI_MAKE_MSF(10, 20, 30)},
      {MCI_FORMAT_MSF, MCI_STATUS_LENGTH, 0, 0, MCI_MAKE_MSF(10, 20, 30)},
      // Stopped at the start of the disc.
      {MCI_FORMAT_MSF, MCI_STATUS_POSITION, 0, 0, MCI_MAKE_MSF(0, 2, 0)},
      {MCI_FORMAT_TMSF, MCI_STATUS_POSITION, 0, 0, MCI_MAKE_TMSF(1, 0, 0, 0)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(SetFormat(id_, c.format), 0u);
    auto [error, reply] = Status(id_, c.item, c.flags, c.track);
    EXPECT_EQ(error, 0u) << "item " << c.item << " flags " << c.flags;
    EXPECT_EQ(reply, c.reply) << "item " << c.item << " flags " << c.flags << " format " << c.format;
  }
  MCI_GETDEVCAPS_PARMS caps;
  caps.dwItem = MCI_GETDEVCAPS_CAN_PLAY;
  EXPECT_EQ(mciSendCommand(id_, MCI_GETDEVCAPS, MCI_GETDEVCAPS_ITEM, &caps), 0u);
  EXPECT_EQ(caps.dwReturn, 1u);
}

TEST_F(CdAudioDeviceTest, RefusesWhatIsNotOnTheDisc) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  EXPECT_EQ(Status(id_, MCI_STATUS_POSITION, MCI_TRACK, 4).first, MCIERR_OUTOFRANGE);
  EXPECT_EQ(Status(id_, MCI_STATUS_LENGTH, MCI_TRACK, 0).first, MCIERR_OUTOFRANGE);
  EXPECT_EQ(Play(id_, MCI_MAKE_TMSF(4, 0, 0, 0), MCI_MAKE_TMSF(4, 0, 1, 0)), MCIERR_OUTOFRANGE);
  EXPECT_EQ(Play(id_, MCI_MAKE_TMSF(1, 0, 0, 75), MCI_MAKE_TMSF(2, 0, 0, 0)), MCIERR_OUTOFRANGE);
  EXPECT_EQ(Play(id_, MCI_MAKE_TMSF(2, 0, 0, 0), MCI_MAKE_TMSF(1, 0, 0, 0)), MCIERR_OUTOFRANGE);
  EXPECT_EQ(SetFormat(id_, 0), MCIERR_BAD_TIME_FORMAT);
  EXPECT_EQ(Status(id_, MCI_STATUS_POSITION, MCI_TRACK | MCI_STATUS_START, 1).first,
            MCIERR_FLAGS_NOT_COMPATIBLE);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
}

TEST_F(CdAudioDeviceTest, PlaysWithTheClockAndStopsByItselfAtTo) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  ASSERT_EQ(Play(id_, MCI_MAKE_TMSF(2, 0, 0, 1), MCI_MAKE_TMSF(2, 0, 10, 0)), 0u);
  EXPECT_EQ(Mode(id_), MCI_MODE_PLAY);
  AdvanceSeconds(4);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(2, 0, 4, 1));
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_MSF), 0u);
  EXPECT_EQ(Position(id_), MCI_MAKE_MSF(3, 26, 1));
  AdvanceSeconds(5.98);
  EXPECT_EQ(Mode(id_), MCI_MODE_PLAY);
  AdvanceSeconds(0.02);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
  EXPECT_EQ(Position(id_), MCI_MAKE_MSF(3, 32, 0));
  AdvanceSeconds(10);
  EXPECT_EQ(Position(id_), MCI_MAKE_MSF(3, 32, 0));
}

TEST_F(CdAudioDeviceTest, PlayingAcrossATrackBoundaryMovesTheTrackOfTheTmsfPosition) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  ASSERT_EQ(Play(id_, MCI_MAKE_TMSF(1, 3, 19, 0), MCI_MAKE_TMSF(3, 0, 0, 0)), 0u);
  AdvanceSeconds(2);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(2, 0, 1, 0));
}

TEST_F(CdAudioDeviceTest, PauseHoldsThePositionAndPlayWithoutFromGoesOn) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  ASSERT_EQ(Play(id_, MCI_MAKE_TMSF(1, 0, 0, 0), MCI_MAKE_TMSF(1, 0, 30, 0)), 0u);
  AdvanceSeconds(3);
  ASSERT_EQ(Send(id_, MCI_PAUSE), 0u);
  EXPECT_EQ(Mode(id_), MCI_MODE_PAUSE);
  AdvanceSeconds(20);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(1, 0, 3, 0));
  MCI_PLAY_PARMS play;
  play.dwTo = MCI_MAKE_TMSF(1, 0, 5, 0);
  ASSERT_EQ(mciSendCommand(id_, MCI_PLAY, MCI_TO, &play), 0u);
  AdvanceSeconds(1);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(1, 0, 4, 0));
  AdvanceSeconds(1);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
}

TEST_F(CdAudioDeviceTest, SeekMovesThePositionAndLeavesTheDeviceStopped) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  ASSERT_EQ(Play(id_, MCI_MAKE_TMSF(1, 0, 0, 0), MCI_MAKE_TMSF(3, 0, 0, 0)), 0u);
  MCI_SEEK_PARMS seek;
  seek.dwTo = MCI_MAKE_TMSF(3, 1, 2, 0);
  ASSERT_EQ(mciSendCommand(id_, MCI_SEEK, MCI_TO, &seek), 0u);
  AdvanceSeconds(5);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(3, 1, 2, 0));
  ASSERT_EQ(Send(id_, MCI_STOP), 0u);
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(3, 1, 2, 0));
}

TEST_F(CdAudioDeviceTest, DoorOpenTakesTheDiscAwayAndClosingReadsTheNewOne) {
  ASSERT_EQ(Play(id_, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(1, 0, 0)), 0u);
  ASSERT_EQ(SetDoor(id_, true), 0u);
  EXPECT_EQ(Mode(id_), MCI_MODE_OPEN);
  EXPECT_EQ(Status(id_, MCI_STATUS_MEDIA_PRESENT), std::make_pair(MCIERROR{0}, uint32_t{0}));
  EXPECT_EQ(Status(id_, MCI_STATUS_NUMBER_OF_TRACKS).first, MCIERR_DEVICE_NOT_READY);
  platform::mci::testing::SetDisc('D', TocFromLengths({60, 60, 60, 60, 60}));
  EXPECT_EQ(Mode(id_), MCI_MODE_OPEN);
  ASSERT_EQ(SetDoor(id_, false), 0u);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
  EXPECT_EQ(Status(id_, MCI_STATUS_NUMBER_OF_TRACKS).second, 5u);
  // The drive's own button does the same.
  platform::mci::testing::SetDoorOpen('D', true);
  EXPECT_EQ(Mode(id_), MCI_MODE_OPEN);
}

TEST_F(CdAudioDeviceTest, AnEmptyDriveIsNotReadyAndHasNoMedia) {
  MCIDEVICEID empty = Open(1);
  EXPECT_EQ(Mode(empty), MCI_MODE_NOT_READY);
  EXPECT_EQ(Status(empty, MCI_STATUS_MEDIA_PRESENT), std::make_pair(MCIERROR{0}, uint32_t{0}));
  EXPECT_EQ(Status(empty, MCI_STATUS_NUMBER_OF_TRACKS).first, MCIERR_HARDWARE_NO_MEDIA);
  EXPECT_EQ(Play(empty, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(0, 3, 0)), MCIERR_HARDWARE_NO_MEDIA);
  EXPECT_EQ(mciGetErrorString(MCIERR_HARDWARE_NO_MEDIA), "The drive has no disc in it.");
  // A disc put in shows at once.
  platform::mci::testing::SetDisc('E', TocFromLengths({30}));
  EXPECT_EQ(Mode(empty), MCI_MODE_STOP);
}

TEST_F(CdAudioDeviceTest, TracksKeepTheNumbersTheDiscGivesThem) {
  DefineDrives({{'D', TocFromLengths({100, 100}, 5)}});
  MCIDEVICEID id = Open(0);
  ASSERT_EQ(SetFormat(id, MCI_FORMAT_TMSF), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_POSITION, MCI_STATUS_START).second, MCI_MAKE_TMSF(5, 0, 0, 0));
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 6).second, MCI_MAKE_MSF(1, 40, 0));
  EXPECT_EQ(Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 1).first, MCIERR_OUTOFRANGE);
}

TEST_F(CdAudioDeviceTest, OnlyOneDrivePlaysAtATime) {
  platform::mci::testing::SetDisc('E', TocFromLengths({30}));
  MCIDEVICEID other = Open(1);
  ASSERT_EQ(Play(id_, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(1, 0, 0)), 0u);
  ASSERT_EQ(Play(other, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(0, 20, 0)), 0u);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
  EXPECT_EQ(Mode(other), MCI_MODE_PLAY);
}

// An image of one 300-minute track, then one of a minute: past what the packed minutes hold.
class VeryLongImageTest : public MciFixture {
 protected:
  VeryLongImageTest() {
    DefineDrives({{'D', TocFromLengths({300 * 60.0, 60})}});
    id_ = Open(0);
  }
  MCIDEVICEID id_ = 0;
};

TEST_F(VeryLongImageTest, TimesPastTheLargestPackedOneAreCappedNotWrapped) {
  const uint32_t cap = MCI_MAKE_MSF(255, 59, 74);
  EXPECT_EQ(Status(id_, MCI_STATUS_LENGTH, MCI_TRACK, 1), std::make_pair(MCIERROR{0}, cap));
  EXPECT_EQ(Status(id_, MCI_STATUS_LENGTH), std::make_pair(MCIERROR{0}, cap));
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_MSF), 0u);
  EXPECT_EQ(Status(id_, MCI_STATUS_POSITION, MCI_TRACK, 2).second, cap);
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);

  // The player plays a track to the end of its length: here, the capped one.
  ASSERT_EQ(Play(id_, MCI_MAKE_TMSF(1, 0, 0, 0), cap << 8 | 1), 0u);
  AdvanceSeconds(280 * 60);
  EXPECT_EQ(Mode(id_), MCI_MODE_PLAY) << "the play ended at the cap, not at the track's end";
  EXPECT_EQ(Position(id_), MCI_MAKE_TMSF(1, 255, 59, 74));
  AdvanceSeconds(20 * 60 + 1);
  EXPECT_EQ(Mode(id_), MCI_MODE_STOP);
}

TEST_F(CdAudioDeviceTest, APositionAtTheCapLiesPastAShortDisc) {
  ASSERT_EQ(SetFormat(id_, MCI_FORMAT_TMSF), 0u);
  EXPECT_EQ(Play(id_, MCI_MAKE_TMSF(1, 0, 0, 0), MCI_MAKE_TMSF(1, 255, 59, 73)), MCIERR_OUTOFRANGE);
}

}  // namespace
}  // namespace tarvik::testing
