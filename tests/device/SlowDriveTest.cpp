// SPDX-License-Identifier: GPL-3.0-or-later
// The whole player on a drive whose calls take as long as the test holds them: the window
// keeps ticking and answers clicks while the drive spins up or reads, no audio is lost, and
// a disc taken out or put in with the drive's own button is noticed.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/PlayerScenario.h"
#include "panel/PanelPoints.h"
#include "platform/mci/SlowDrive.h"
#include "platform/profile/Profile.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

constexpr int kTicksPerSecond = 5;

class SlowDriveTest : public PlayerScenario {
 protected:
  ~SlowDriveTest() override { control->Release(); }

  // Opens the player on one CD drive, D, with a disc of tracks of these lengths in it.
  void StartWithSlowDrive(const std::vector<double>& seconds) {
    platform::profile::WritePrivateProfileString("Audio", "Output", output.string(), "system.ini");
    mcit::Toc toc = mcit::TocFromLengths(seconds);
    platform::mci::DiscToc disc{toc.firstTrack, toc.trackStarts, toc.leadOut, {}};
    audio = SlowDrive(control, disc).Audio();
    mcit::OverrideDriveBackEnds(
        [this, disc](const platform::sys::CdDrive&) { return std::make_unique<SlowDrive>(control, disc); });
    platform::sys::CdDrive drive;
    drive.letter = 'D';
    drive.source = platform::sys::CdDrive::Source::Device;
    drive.medium = "/dev/slow0";
    platform::sys::testing::OverrideCdDrives(std::vector{drive});
    window = &host.Open(player);
  }
  void TickUntilTheDiscIsRead() {
    // The drive reads in its own time: each tick finds what it has read by then.
    ASSERT_TRUE(TickUntil(
        [&] {
          return mcit::WaitForDrives() && player.changer().DiscsPresent() == 1 &&
                 player.changer().Transport() == TransportState::Stopped;
        },
        10));
    host.Tick();  // a normal tick enables the buttons
  }
  // Ticks while the drive has time to keep up, as it has in real time.
  void PlayFor(int seconds) {
    for (int i = 0; i < seconds * kTicksPerSecond; ++i) {
      ASSERT_TRUE(mcit::WaitForDrives());
      host.Tick();
    }
  }

  std::shared_ptr<SlowDriveControl> control = std::make_shared<SlowDriveControl>();
  std::filesystem::path output = Home() / "heard.wav";
  std::vector<int16_t> audio;
};

TEST_F(SlowDriveTest, TheWindowTicksOnWhileTheDriveSpinsUpAndThenFindsTheDisc) {
  control->Hold();
  StartWithSlowDrive({20, 20});
  host.Tick(5 * kTicksPerSecond);  // each tick came back while the drive was still reading
  EXPECT_TRUE(control->CallWaiting());
  EXPECT_EQ(player.changer().DiscsPresent(), 0);
  EXPECT_FALSE(window->Ended());

  control->Release();
  TickUntilTheDiscIsRead();
  EXPECT_EQ(player.changer().TrackCount(), 2u);
  EXPECT_FALSE(control->HoldOutlasted());
}

TEST_F(SlowDriveTest, PlayIsAnsweredAtOnceAndTheAudioWaitsForTheDriveWithNothingLost) {
  StartWithSlowDrive({20, 20});
  TickUntilTheDiscIsRead();

  control->Hold();
  host.Click(kPlay);
  host.Tick(3 * kTicksPerSecond);
  EXPECT_TRUE(control->CallWaiting());
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);
  EXPECT_EQ(state.trackTime.minutes * 60 + state.trackTime.seconds,
            0u);  // nothing heard yet, so nothing passed

  control->Release();
  PlayFor(5);
  EXPECT_EQ(player.changer().Transport(), TransportState::Playing);
  EXPECT_GE(state.trackTime.seconds, 4u);
  std::vector<int16_t> heard = ReadWav(output);
  ASSERT_GE(heard.size(), 4 * 44100 * 2u);
  // From the very first sample of the play on, which starts on frame 1 of the track.
  EXPECT_TRUE(std::equal(heard.begin(), heard.end(), audio.begin() + kFrame * 2));
  EXPECT_FALSE(control->HoldOutlasted());
}

TEST_F(SlowDriveTest, TheDrivesOwnButtonTakesTheDiscOutAndPutsItBack) {
  StartWithSlowDrive({20, 20});
  TickUntilTheDiscIsRead();

  control->SetTrayOpen(true);
  ASSERT_TRUE(mcit::PollDrives());
  host.Tick();
  EXPECT_TRUE(player.engine.lcdCovered);
  EXPECT_EQ(At(player.layout.lcd), 380);  // No Cd

  control->SetTrayOpen(false);
  ASSERT_TRUE(mcit::PollDrives());
  ASSERT_TRUE(TickUntil([&] { return !player.engine.lcdCovered; }, 5));
  EXPECT_EQ(player.changer().Transport(), TransportState::Stopped);
  EXPECT_EQ(player.changer().TrackCount(), 2u);
}

// A changer whose second drive is still spinning up when the player takes its inventory: the
// disc it reports later joins the count and the all-disc list, as if it had been read at once.
TEST_F(SlowDriveTest, ADiscReportedAfterTheInventoryJoinsItAndTheAllDiscList) {
  platform::profile::WritePrivateProfileString("Audio", "Output", "null", "system.ini");
  auto spinningUp = std::make_shared<SlowDriveControl>();
  spinningUp->Hold();
  auto disc = [](const std::vector<double>& seconds) {
    mcit::Toc toc = mcit::TocFromLengths(seconds);
    return platform::mci::DiscToc{toc.firstTrack, toc.trackStarts, toc.leadOut, {}};
  };
  mcit::OverrideDriveBackEnds([&, this](const platform::sys::CdDrive& drive) {
    return drive.letter == 'D' ? std::make_unique<SlowDrive>(control, disc({20, 20}))
                               : std::make_unique<SlowDrive>(spinningUp, disc({10, 10, 10}));
  });
  std::vector<platform::sys::CdDrive> drives(2);
  for (int i = 0; i < 2; ++i) {
    drives[i].letter = static_cast<char>('D' + i);
    drives[i].source = platform::sys::CdDrive::Source::Device;
    drives[i].medium = "/dev/slow" + std::to_string(i);
  }
  platform::sys::testing::OverrideCdDrives(drives);
  window = &host.Open(player);
  // D reads in its own (real) time, while E waits for the test.
  ASSERT_TRUE(TickUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return player.changer().DiscsPresent() == 1 &&
               player.changer().Transport() == TransportState::Stopped;
      },
      1000));
  ASSERT_TRUE(spinningUp->CallWaiting());

  spinningUp->Release();
  ASSERT_TRUE(mcit::WaitForDrives());
  host.Tick(2);
  EXPECT_EQ(player.changer().DiscsPresent(), 2);
  EXPECT_EQ(player.changer().CurrentDisc(), 0);
  host.Click(kAllDisc);
  host.Click(kPlay);
  host.Tick();
  ASSERT_EQ(state.playCount, 5);
  EXPECT_EQ(state.playList[2].disc, 1);
  EXPECT_EQ(state.playList[4].track, 3);
}

}  // namespace
}  // namespace tarvik::testing
