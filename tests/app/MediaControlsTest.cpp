// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's media controls on the whole player (headless, simulated drives, virtual
// time): each control acts as its button, and the properties follow the panel.

#include <gtest/gtest.h>

#include "app/MediaControls.h"
#include "app/NowPlaying.h"
#include "config/ProfileFile.h"
#include "engine/PlayerScenario.h"
#include "platform/profile/Profile.h"

namespace {

using platform::desktop::LoopStatus;
using platform::desktop::PlaybackStatus;
using platform::desktop::Refusal;
using tarvik::MediaControls;
using tarvik::TrackId;
namespace mcit = platform::mci::testing;

constexpr int64_t kSecond = 1'000'000;

class MediaControlsTest : public tarvik::testing::PlayerScenario {
 protected:
  // Plays the track, and lets the tick after the start enable the search buttons again.
  void PlayUntil(unsigned track) {
    ASSERT_TRUE(TickUntil([&] { return Plays(track); }));
    host.Tick();
  }
  // The disc read, and the panel's buttons enabled by the first normal tick.
  void Ready(const std::vector<double>& seconds) {
    StartWithDisc(seconds);
    host.Tick();
  }

  MediaControls controls{player};
};

TEST_F(MediaControlsTest, PlayAndPauseAskForAStateAndPlayPauseTogglesIt) {
  Ready({60, 60});
  EXPECT_EQ(controls.Properties().status, PlaybackStatus::Stopped);
  controls.Pause();  // nothing plays: nothing to pause, and nothing starts
  host.Tick();
  EXPECT_EQ(controls.Properties().status, PlaybackStatus::Stopped);

  controls.Play();
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }));
  controls.Play();  // playing already: it plays on
  host.Tick();
  EXPECT_EQ(controls.Properties().status, PlaybackStatus::Playing);

  controls.Pause();
  ASSERT_TRUE(TickUntil([&] { return player.changer().Transport() == tarvik::TransportState::Paused; }));
  controls.Pause();
  host.Tick();
  EXPECT_EQ(controls.Properties().status, PlaybackStatus::Paused);

  controls.PlayPause();
  ASSERT_TRUE(TickUntil([&] { return Plays(1); }));
  controls.Stop();
  host.Tick();
  EXPECT_EQ(controls.Properties().status, PlaybackStatus::Stopped);
}

TEST_F(MediaControlsTest, TheEnableFlagsAndLampsAreWhatThePropertiesSay) {
  MediaControls early{player};
  host.Open(player);  // before the inventory: no disc known yet
  auto before = early.Properties();
  EXPECT_FALSE(before.canPlay || before.canPause || before.canGoNext || before.canGoPrevious ||
               before.canSeek);
  EXPECT_TRUE(before.metadata.trackId.empty());
  host.Destroy();

  Ready({60, 60});
  auto p = controls.Properties();
  EXPECT_TRUE(p.canPlay && p.canPause && p.canGoNext && p.canGoPrevious && p.canSeek);
  EXPECT_EQ(p.loop, LoopStatus::None);
  controls.SetLoopStatus(LoopStatus::Playlist);
  controls.SetShuffle(true);
  EXPECT_EQ(At(player.layout.repeatButton), 161);
  EXPECT_EQ(At(player.layout.shuffleButton), 161);
  EXPECT_EQ(controls.Properties().loop, LoopStatus::Playlist);
  EXPECT_TRUE(controls.Properties().shuffle);
  controls.SetShuffle(true);  // already on: the button is not pressed again
  EXPECT_EQ(At(player.layout.shuffleButton), 161);
  EXPECT_THROW(controls.SetLoopStatus(LoopStatus::Track), Refusal);
  EXPECT_EQ(At(player.layout.repeatButton), 161);
  controls.SetLoopStatus(LoopStatus::None);
  EXPECT_EQ(At(player.layout.repeatButton), 158);
}

TEST_F(MediaControlsTest, SetPositionMovesInTheCurrentTrackOnly) {
  Ready({60, 45});
  controls.Play();
  PlayUntil(1);
  const std::string current = TrackId(0, 1);
  EXPECT_EQ(controls.Properties().metadata.trackId, current);

  struct Case {
    std::string trackId;
    int64_t position;
    bool moves;
  };
  const Case cases[] = {
      {current, 30 * kSecond, true},
      {TrackId(0, 2), 10 * kSecond, false},  // not the current track any more
      {current, 61 * kSecond, false},        // past its end
      {current, -1, false},
  };
  for (const Case& c : cases) {
    mcit::ClearTraffic();
    controls.SetPosition(c.trackId, c.position);
    EXPECT_EQ(PlayCommands().size(), c.moves ? 1u : 0u) << c.trackId << " " << c.position;
    if (c.moves && !PlayCommands().empty()) {
      EXPECT_EQ(PlayCommands()[0].from, From(1, 0, 30));
    }
  }
}

TEST_F(MediaControlsTest, SeekPastTheEndGoesOnToTheNextTrackAndAStillDiscStartsWhereItWasMoved) {
  Ready({60, 45});
  controls.SetPosition(TrackId(0, 1), 25 * kSecond);  // stopped: only the shown position moves
  EXPECT_EQ(controls.Properties().positionUs, 25 * kSecond);
  mcit::ClearTraffic();
  controls.Play();
  PlayUntil(1);
  ASSERT_FALSE(PlayCommands().empty());
  EXPECT_EQ(PlayCommands()[0].from, From(1, 0, 25));

  controls.Seek(-100 * kSecond);  // before the start: the start
  EXPECT_EQ(PlayCommands().back().from, From(1, 0, 0));
  controls.Seek(90 * kSecond);
  ASSERT_TRUE(TickUntil([&] { return Plays(2); }));
  EXPECT_EQ(controls.Properties().metadata.trackNumber, 2);
  EXPECT_EQ(controls.Properties().metadata.lengthUs, 45 * kSecond);
  EXPECT_EQ(controls.Properties().metadata.title, "Track 2");
}

// The title the user stored for the disc (two tracks of a minute: key 02:02:00) is its album, in
// UTF-8 also when it was typed into the file in the Windows code page.
TEST_F(MediaControlsTest, TheStoredDiscTitleIsTheAlbum) {
  struct Case {
    std::string stored;
    std::string album;
  };
  const Case cases[] = {
      {"Morning Tones", "Morning Tones"},
      {"Caf\xE9 \x96 Se\xF1or \x80uro", "Caf\u00E9 \u2013 Se\u00F1or \u20ACuro"},
  };
  for (const Case& c : cases) {
    platform::profile::WritePrivateProfileString("02:02:00", "title", c.stored, tarvik::ProfileFile());
    MediaControls fresh{player};
    Ready({60, 60});
    EXPECT_EQ(fresh.Properties().metadata.album, c.album) << c.stored;
    host.Destroy();
  }
}

TEST_F(MediaControlsTest, TheVolumeIsSetLikeTheRockerAndRefusedWhileMuted) {
  Ready({60});
  controls.SetVolume(0.5);
  EXPECT_EQ(state.volume, 128);
  EXPECT_NEAR(controls.Properties().volume, 0.5, 1.0 / 255);
  controls.SetVolume(7.0);  // beyond full: full
  EXPECT_EQ(state.volume, 255);
  player.PressMute();
  EXPECT_THROW(controls.SetVolume(0.3), Refusal);
  EXPECT_EQ(state.volumeState, tarvik::VolumeMuted);
  player.PressMute();
  EXPECT_EQ(state.volume, 255);
}

}  // namespace
