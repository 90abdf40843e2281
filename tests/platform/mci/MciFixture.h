// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives defined by their table of contents, a virtual clock, and short ways to send the
// commands the tests need.

#include <gtest/gtest.h>

#include <utility>

#include "platform/mci/Mci.h"
#include "platform/mci/MciTesting.h"
#include "platform/profile/Profile.h"
#include "platform/system/Clock.h"
#include "platform/system/DriveTable.h"

namespace tarvik::testing {
using namespace platform::mci;

class MciFixture : public ::testing::Test {
 protected:
  MciFixture() {
    platform::sys::InstallClock(&clock_);
    platform::sys::testing::OverrideMachineCdDevices(std::vector<std::string>{});
    platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
  }
  ~MciFixture() override {
    platform::mci::testing::Reset();
    platform::sys::InstallClock(nullptr);
  }

  void AdvanceSeconds(double seconds) { clock_.Advance(static_cast<int64_t>(seconds * 1'000'000)); }

  MCIDEVICEID Open(int slot) {
    std::string type = "cdaudio" + std::to_string(slot);
    MCI_OPEN_PARMS open;
    open.lpstrDeviceType = type.c_str();
    EXPECT_EQ(mciSendCommand(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_WAIT, &open), 0u);
    return open.wDeviceID;
  }
  // (error, reply) of a status query.
  std::pair<MCIERROR, uint32_t> Status(MCIDEVICEID id, uint32_t item, uint32_t extraFlags = 0,
                                       uint32_t track = 0) {
    MCI_STATUS_PARMS status;
    status.dwItem = item;
    status.dwTrack = track;
    MCIERROR error = mciSendCommand(id, MCI_STATUS, MCI_STATUS_ITEM | extraFlags, &status);
    return {error, status.dwReturn};
  }
  uint32_t Mode(MCIDEVICEID id) { return Status(id, MCI_STATUS_MODE).second; }
  uint32_t Position(MCIDEVICEID id) { return Status(id, MCI_STATUS_POSITION).second; }
  MCIERROR SetFormat(MCIDEVICEID id, uint32_t format) {
    MCI_SET_PARMS set;
    set.dwTimeFormat = format;
    return mciSendCommand(id, MCI_SET, MCI_SET_TIME_FORMAT, &set);
  }
  MCIERROR SetDoor(MCIDEVICEID id, bool open) {
    MCI_SET_PARMS set;
    return mciSendCommand(id, MCI_SET, open ? MCI_SET_DOOR_OPEN : MCI_SET_DOOR_CLOSED, &set);
  }
  MCIERROR Play(MCIDEVICEID id, uint32_t from, uint32_t to) {
    MCI_PLAY_PARMS play;
    play.dwFrom = from;
    play.dwTo = to;
    return mciSendCommand(id, MCI_PLAY, MCI_FROM | MCI_TO, &play);
  }
  MCIERROR Send(MCIDEVICEID id, uint32_t command, uint32_t flags = 0) {
    MCI_GENERIC_PARMS generic;
    return mciSendCommand(id, command, flags, &generic);
  }

  platform::sys::VirtualClock clock_;
};

}  // namespace tarvik::testing
