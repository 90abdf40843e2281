// SPDX-License-Identifier: GPL-3.0-or-later
// The current track as the desktop's media controls describe it.

#include "app/NowPlaying.h"

#include "app/PlayerWindow.h"
#include "device/DriveLetters.h"
#include "device/MsfTime.h"
#include "platform/mci/CueSheetText.h"
#include "platform/system/Clock.h"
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
  std::string key =
      std::to_string(player.changer().CurrentDisc()) + " " +
      DiscKey(player.changer().TrackCount(), static_cast<unsigned>(player.changer().DiscLength().minutes),
              static_cast<unsigned>(player.changer().DiscLength().seconds));
  if (key == discKey_) return;
  discKey_ = key;
  lengths_.clear();
  texts_ = platform::mci::ReadMediumTexts(device::DriveLetterOfSlot(player.changer().CurrentDisc()));
  // The user's own title comes first, then the one the medium carries.
  TitleRecord record;
  record.trackCount = static_cast<uint8_t>(player.changer().TrackCount());
  record.minutes = static_cast<uint8_t>(player.changer().DiscLength().minutes);
  record.seconds = static_cast<uint8_t>(player.changer().DiscLength().seconds);
  ReadDiscTitle(record);
  // A title typed into the profile by hand may be in the Windows code page, as sheets are.
  album_ = record.title != kNoTitle ? platform::mci::AsUtf8(record.title) : texts_.disc.title;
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
  const size_t index = state.currentTrack - 1;
  const platform::mci::MediumTexts::Entry* own =
      index < texts_.tracks.size() ? &texts_.tracks[index] : nullptr;
  track.title = own && !own->title.empty() ? own->title : "Track " + std::to_string(state.currentTrack);
  track.album = album_;
  track.artist = own && !own->performer.empty() ? own->performer : texts_.disc.performer;
  return track;
}

}  // namespace tarvik
