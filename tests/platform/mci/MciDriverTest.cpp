// SPDX-License-Identifier: GPL-3.0-or-later
// The command entry point: device names and ids, error texts, injected failures and the
// record of the traffic.

#include "platform/mci/MciFixture.h"

namespace tarvik::testing {
namespace {

using namespace platform::mci::testing;

class MciDriverTest : public MciFixture {
 protected:
  MciDriverTest() { DefineDrives({{'D', TocFromLengths({60})}, {'F', TocFromLengths({90, 90})}}); }
  MCIERROR OpenType(const char* type, MCIDEVICEID& id) {
    MCI_OPEN_PARMS open;
    open.lpstrDeviceType = type;
    MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, &open);
    id = open.wDeviceID;
    return error;
  }
};

TEST_F(MciDriverTest, OpensOneDevicePerDriveInLetterOrder) {
  MCIDEVICEID first = 0, second = 0, plain = 0, missing = 0;
  ASSERT_EQ(OpenType("cdaudio0", first), 0u);
  ASSERT_EQ(OpenType("CDAUDIO1", second), 0u);
  ASSERT_EQ(OpenType("cdaudio", plain), 0u);
  EXPECT_NE(first, second);
  for (MCIDEVICEID id : {first, second, plain}) {
    EXPECT_GE(id, 1u);
    EXPECT_LE(id, 127u);
  }
  EXPECT_EQ(Status(second, MCI_STATUS_NUMBER_OF_TRACKS).second, 2u);  // drive F
  EXPECT_EQ(Status(plain, MCI_STATUS_NUMBER_OF_TRACKS).second, 1u);   // drive D
  EXPECT_EQ(OpenType("cdaudio2", missing), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(OpenType("cdaudio6", missing), MCIERR_INVALID_DEVICE_NAME);
  EXPECT_EQ(OpenType("waveaudio", missing), MCIERR_INVALID_DEVICE_NAME);
}

TEST_F(MciDriverTest, ClosingIsFinalAndAnUnknownIdIsHarmless) {
  MCIDEVICEID id = Open(0);
  EXPECT_EQ(Send(id, MCI_CLOSE), 0u);
  EXPECT_EQ(Status(id, MCI_STATUS_MODE).first, MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(Send(id, MCI_CLOSE), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(Send(0, MCI_CLOSE), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(Send(99, MCI_STOP), MCIERR_INVALID_DEVICE_ID);
  EXPECT_EQ(Open(0), id);  // the id is free again
}

TEST_F(MciDriverTest, ClosingTheLastIdOfADriveStopsItsSound) {
  MCIDEVICEID id = Open(0);
  MCIDEVICEID again = Open(0);
  ASSERT_EQ(Play(id, MCI_MAKE_MSF(0, 2, 0), MCI_MAKE_MSF(0, 50, 0)), 0u);
  ASSERT_EQ(Send(id, MCI_CLOSE), 0u);
  EXPECT_EQ(Mode(again), MCI_MODE_PLAY);
  ASSERT_EQ(Send(again, MCI_CLOSE), 0u);
  EXPECT_EQ(Mode(Open(0)), MCI_MODE_STOP);
}

TEST_F(MciDriverTest, ErrorTextsArePlainEnglishForEveryCode) {
  EXPECT_EQ(mciGetErrorString(MCIERR_HARDWARE_NO_MEDIA), "The drive has no disc in it.");
  for (MCIERROR error : {MCIERR_INVALID_DEVICE_ID, MCIERR_INVALID_DEVICE_NAME, MCIERR_DEVICE_NOT_READY,
                         MCIERR_OUTOFRANGE, MCIERR_HARDWARE, MCIERR_BAD_MEDIUM, MCIERR_BAD_TIME_FORMAT})
    EXPECT_EQ(mciGetErrorString(error).rfind("Unknown", 0), std::string::npos) << error;
  EXPECT_EQ(mciGetErrorString(12345), "Unknown CD audio error 12345.");
}

TEST_F(MciDriverTest, FailsTheChosenCommandOfTheChosenSlotAsOftenAsTold) {
  MCIDEVICEID first = Open(0), second = Open(1);
  FailCommand(1, MCI_STATUS, MCIERR_HARDWARE, 2);
  EXPECT_EQ(Status(first, MCI_STATUS_MODE).first, 0u);
  EXPECT_EQ(Send(second, MCI_STOP), 0u);
  EXPECT_EQ(Status(second, MCI_STATUS_MODE).first, MCIERR_HARDWARE);
  EXPECT_EQ(Status(second, MCI_STATUS_MODE).first, MCIERR_HARDWARE);
  EXPECT_EQ(Status(second, MCI_STATUS_MODE).first, 0u);

  FailCommand(0, 0, MCIERR_DEVICE_NOT_READY);  // every command, until cleared
  EXPECT_EQ(Send(first, MCI_STOP), MCIERR_DEVICE_NOT_READY);
  EXPECT_EQ(SetFormat(first, MCI_FORMAT_TMSF), MCIERR_DEVICE_NOT_READY);
  ClearFailures();
  EXPECT_EQ(SetFormat(first, MCI_FORMAT_TMSF), 0u);

  FailCommand(1, MCI_OPEN, MCIERR_CANNOT_LOAD_DRIVER, 1);
  MCIDEVICEID id = 0;
  EXPECT_EQ(OpenType("cdaudio1", id), MCIERR_CANNOT_LOAD_DRIVER);
  EXPECT_EQ(OpenType("cdaudio1", id), 0u);
}

TEST_F(MciDriverTest, RecordsEveryCommandWithItsResultAndReply) {
  MCIDEVICEID id = Open(1);
  ClearTraffic();
  SetFormat(id, MCI_FORMAT_TMSF);
  Status(id, MCI_STATUS_LENGTH, MCI_TRACK, 2);
  Play(id, MCI_MAKE_TMSF(2, 0, 0, 1), MCI_MAKE_TMSF(2, 1, 29, 74));
  Status(id, MCI_STATUS_POSITION, MCI_TRACK, 7);
  const auto& traffic = Traffic();
  ASSERT_EQ(traffic.size(), 4u);
  EXPECT_EQ(traffic[0].command, MCI_SET);
  EXPECT_EQ(traffic[0].timeFormat, MCI_FORMAT_TMSF);
  EXPECT_EQ(traffic[1].command, MCI_STATUS);
  EXPECT_EQ(traffic[1].flags, MCI_STATUS_ITEM | MCI_TRACK);
  EXPECT_EQ(traffic[1].item, MCI_STATUS_LENGTH);
  EXPECT_EQ(traffic[1].track, 2u);
  EXPECT_EQ(traffic[1].reply, MCI_MAKE_MSF(1, 30, 0));
  EXPECT_EQ(traffic[2].device, id);
  EXPECT_EQ(traffic[2].from, MCI_MAKE_TMSF(2, 0, 0, 1));
  EXPECT_EQ(traffic[2].to, MCI_MAKE_TMSF(2, 1, 29, 74));
  EXPECT_EQ(traffic[3].result, MCIERR_OUTOFRANGE);
}

TEST_F(MciDriverTest, ResetGoesBackToTheRealDriveTable) {
  Open(0);
  FailCommand(0, 0, MCIERR_HARDWARE);
  Reset();
  EXPECT_TRUE(Traffic().empty());
  // No [Drives] and no CD drive: the demo changer of six drives.
  for (int slot = 0; slot < 6; ++slot) EXPECT_NE(Open(slot), 0u);
}

// The program itself never uses the test interface: its commands, hours of them, are not kept.
TEST(MciDriverWithoutTestsTest, KeepsNoRecordOfTheProgramsCommands) {
  platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});  // the demo changer
  MCI_OPEN_PARMS open;
  open.lpstrDeviceType = "cdaudio0";
  ASSERT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, &open), 0u);
  MCI_STATUS_PARMS status;
  status.dwItem = MCI_STATUS_MODE;
  for (int i = 0; i < 100; ++i) mciSendCommand(open.wDeviceID, MCI_STATUS, MCI_STATUS_ITEM, &status);
  EXPECT_TRUE(Traffic().empty());
  mciSendCommand(open.wDeviceID, MCI_CLOSE, 0, nullptr);
  platform::sys::testing::OverrideMachineCdDevices(std::nullopt);
}

}  // namespace
}  // namespace tarvik::testing
