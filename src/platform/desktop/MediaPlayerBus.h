// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player on the session bus as an MPRIS 2 media player, served from the window's own event
// loop: the bus connection's descriptor is watched by the toolkit, and every request is
// handled on the user-interface thread. Without a session bus there is simply no object.

#include <cstdint>
#include <memory>

#include "platform/desktop/MediaPlayer.h"

namespace platform::desktop {

class MediaPlayerBus {
 public:
  // The player's object on the session bus. It is connected off the window's thread and joins
  // the bus once the bus has answered; without a session bus, with the name taken or a bus
  // that never answers there are no media controls, without a message and without waiting.
  static std::unique_ptr<MediaPlayerBus> Open(const PlayerIdentity& identity, MediaPlayerControls& controls);
  virtual ~MediaPlayerBus() = default;

  // Tells the clients which properties changed since the last call (PropertiesChanged).
  virtual void Publish() = 0;
  // Tells them that the position jumped (Seeked).
  virtual void AnnounceSeeked(int64_t positionUs) = 0;
};

// Asks the player already running under that bus name to come to the front (Raise). False
// when there is no session bus or no such player answers within a bounded wait.
bool RaiseRunningPlayer(std::string_view busName);

}  // namespace platform::desktop
