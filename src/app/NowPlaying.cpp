// SPDX-License-Identifier: GPL-3.0-or-later
// The current track as the desktop's media controls describe it.

#include "app/NowPlaying.h"

#include "app/PlayerWindow.h"
#include "device/DriveLetters.h"
#include "device/MsfTime.h"
#include "platform/system/Clock.h"
#include "titles/DiscTitles.h"
#include "titles/TitleStore.h"

namespace tarvik {
namespace {
bool DiscReady(const PlayerWindow& player) {
  const PlayerState& state = State();
  return player.changer().DiscsPresent() > 0 && !player.engine.lcdCovered &&
         player.changer().Transport() != TransportState::NotReady &&
         player.changer().Transport() != TransportState::Checking && state.currentTrack >= 1 &&
         player.changer().CurrentDisc() >= 0 && player.changer().CurrentDisc() < kSlotCount;
}

}  // namespace

std::string TrackId(int slot, unsigned track) {
  return "/org/tarvik/disc" + std::to_string(slot + 1) + "/track" + std::to_string(track);
}

void NowPlaying::FollowDisc(PlayerWindow& player) {
  const Changer& changer = player.changer();
  std::string key = std::to_string(changer.CurrentDisc()) + " " +
                    DiscKey(changer.TrackCount(), static_cast<unsigned>(changer.DiscLength().minutes),
                            static_cast<unsigned>(changer.DiscLength().seconds));
  if (key == discKey_) return;
  discKey_ = key;
  lengths_.clear();
}

int NowPlaying::TrackLengthSeconds(PlayerWindow& player) {
  if (!DiscReady(player)) return 0;
  FollowDisc(player);
  PlayerState& state = State();
  auto known = lengths_.find(state.currentTrack);
  if (known != lengths_.end()) return known->second;
  const device::MsfTime length = player.changer().TrackLength(state.currentTrack).value_or(device::MsfTime{});
  const int seconds = length.minutes * device::kSecondsPerMinute + length.seconds;
  lengths_[state.currentTrack] = seconds;
  return seconds;
}

platform::desktop::TrackMetadata NowPlaying::Current(PlayerWindow& player) {
  platform::desktop::TrackMetadata track;
  if (!DiscReady(player)) {
    discKey_.clear();  // the disc that comes next is read afresh, though it has the same key
    return track;
  }
  const PlayerState& state = State();
  const int length = TrackLengthSeconds(player);
  track.trackId = TrackId(player.changer().CurrentDisc(), state.currentTrack);
  track.lengthUs = length * platform::sys::kMicrosPerSecond;
  track.trackNumber = static_cast<int>(state.currentTrack);
  const CurrentDiscTitles& disc = TitlesOfCurrentDisc(player.changer());
  auto own = disc.titles.tracks.find(static_cast<int>(state.currentTrack));
  const bool known = own != disc.titles.tracks.end();
  track.title =
      known && !own->second.title.empty() ? own->second.title : "Track " + std::to_string(state.currentTrack);
  track.album = disc.titles.album;
  track.artist = known && !own->second.artist.empty() ? own->second.artist : disc.titles.artist;
  track.artUrl = disc.coverUrl;
  return track;
}

}  // namespace tarvik
