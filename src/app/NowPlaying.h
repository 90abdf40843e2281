// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop's media controls show of the current track: its id, length, number and
// title, the disc's title, the performer and the cover, from the disc's merged titles
// (titles/DiscTitles.h). The lengths are measured once per disc, not at every tick.

#include <map>
#include <string>

#include "platform/desktop/MediaPlayer.h"

namespace tarvik {

class PlayerWindow;

class NowPlaying {
 public:
  // The current track; an empty trackId while no disc is ready.
  platform::desktop::TrackMetadata Current(PlayerWindow& player);
  // The current track's length in whole seconds (0 when unknown).
  int TrackLengthSeconds(PlayerWindow& player);

 private:
  void FollowDisc(PlayerWindow& player);

  std::string discKey_;              // the slot and the disc's key the lengths below belong to
  std::map<unsigned, int> lengths_;  // track -> seconds
};

// The track id of a track of the disc in a slot, a D-Bus object path.
std::string TrackId(int slot, unsigned track);

}  // namespace tarvik
