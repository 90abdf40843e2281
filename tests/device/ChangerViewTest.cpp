// SPDX-License-Identifier: GPL-3.0-or-later
// The changer on its own, with no window: what it tells its view as it reads a disc, and what
// it says of a failing drive.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/Changer.h"
#include "platform/mci/MciTesting.h"

namespace tarvik::device_test {
namespace {

namespace mci = platform::mci;
namespace mcit = platform::mci::testing;
using device::MsfTime;

struct StartRead {
  unsigned track;
  MsfTime time, length;
  bool operator==(const StartRead&) const = default;
};

// Writes down everything the changer tells.
class RecordingView : public ChangerView {
 public:
  void Tell(std::string_view text) override { told.emplace_back(text); }
  void TellCheckDisc() override { told.emplace_back("check the disc"); }
  void Beep() override { ++beeps; }
  void ShowWaitCursor() override {}
  bool NamesFailedCommands() const override { return debug; }
  void DiscStartRead(unsigned track, MsfTime time, MsfTime length) override {
    starts.push_back({track, time, length});
  }
  void DiscTracksCounted() override { ++countsTold; }
  void DiscElapsedRead(MsfTime time) override { elapsed.push_back(time); }

  bool debug = false;
  std::vector<std::string> told;
  int beeps = 0;
  std::vector<StartRead> starts;
  int countsTold = 0;
  std::vector<MsfTime> elapsed;
};

class ChangerViewTest : public ::testing::Test {
 protected:
  ChangerViewTest() { changer.Attach(&view); }
  ~ChangerViewTest() override { mcit::Reset(); }

  RecordingView view;
  Changer changer;
};

// A mixed-mode disc: a data track of 30 seconds first, then sound tracks of 60, 90 and 45.
TEST_F(ChangerViewTest, AMixedModeDiscIsToldFromItsFirstSoundTrack) {
  mcit::Toc toc = mcit::TocFromLengths({30, 60, 90, 45});
  toc.dataTracks = {true, false, false, false};
  mcit::DefineDrives({{'D', toc}});

  changer.TakeInventory();

  const std::vector<StartRead> expected{{1, {0, 0, 0}, {0, 30, 0}}, {2, {0, 0, 0}, {1, 0, 0}}};
  EXPECT_EQ(view.starts, expected);
  EXPECT_EQ(view.countsTold, 1);
  EXPECT_EQ(view.elapsed, (std::vector<MsfTime>{{0, 0, 0}}));  // a stopped disc is at its start
  EXPECT_EQ(changer.FirstTrack(), 1u);
  EXPECT_EQ(changer.TrackCount(), 4u);
  EXPECT_EQ(changer.DiscLength(), (MsfTime{3, 45, 0}));
  EXPECT_EQ(changer.TrackLength(3), (MsfTime{1, 30, 0}));
  EXPECT_TRUE(view.told.empty());
}

TEST_F(ChangerViewTest, AFailingDriveIsToldOnceAndNamesTheCommandOnlyInDebugMode) {
  mcit::DefineDrives({{'D', mcit::TocFromLengths({60})}});
  changer.TakeInventory();
  view.debug = true;
  mcit::FailCommand(0, mci::MCI_STATUS, mci::MCIERR_HARDWARE);

  EXPECT_EQ(changer.OpenDisc(), DeviceResult::NoDisc);
  EXPECT_EQ(changer.OpenDisc(), DeviceResult::NoDisc);  // the same failure again is no news

  EXPECT_EQ(view.told, (std::vector<std::string>{mci::mciGetErrorString(mci::MCIERR_HARDWARE),
                                                 "Can not read Media Present..."}));
  EXPECT_TRUE(changer.FailureTold(0));
}

TEST_F(ChangerViewTest, WithoutAViewTheChangerStillAnswers) {
  mcit::DefineDrives({{'D', mcit::TocFromLengths({60, 60})}});
  changer.Attach(nullptr);
  mcit::FailCommand(0, mci::MCI_SEEK, mci::MCIERR_HARDWARE);

  changer.TakeInventory();

  EXPECT_EQ(changer.DiscsPresent(), 1);
  EXPECT_EQ(changer.Seek({1, {}}), -1);
  EXPECT_EQ(changer.PlayTrack({3, {}}), -2);  // no third track: nothing is sent
  EXPECT_EQ(changer.PlayTrack({2, {}}), 0);
  EXPECT_EQ(changer.Transport(), TransportState::Playing);
}

}  // namespace
}  // namespace tarvik::device_test
