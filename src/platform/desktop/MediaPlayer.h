// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A media player as the desktop's media controls see it (the MPRIS 2 interfaces on the session
// bus): what it shows (its properties) and what they may ask of it (its controls). The bus
// side lives in MediaPlayerBus; the program says what each control does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::desktop {

enum class PlaybackStatus { Playing, Paused, Stopped };
enum class LoopStatus { None, Track, Playlist };

// The track that is current. An empty trackId means there is none.
struct TrackMetadata {
  std::string trackId;  // a D-Bus object path naming disc and track
  int64_t lengthUs = 0;
  int trackNumber = 0;
  std::string title;
  std::string album;
  std::string artist;  // empty when not known
  std::string artUrl;  // the cover, a file:// URL; empty when there is none
  bool operator==(const TrackMetadata&) const = default;
};

struct PlayerProperties {
  PlaybackStatus status = PlaybackStatus::Stopped;
  LoopStatus loop = LoopStatus::None;
  bool shuffle = false;
  double volume = 0.0;  // 0 silent to 1 full
  int64_t positionUs = 0;
  TrackMetadata metadata;
  bool canGoNext = false;
  bool canGoPrevious = false;
  bool canPlay = false;
  bool canPause = false;
  bool canSeek = false;
  bool operator==(const PlayerProperties&) const = default;
};

// What a control that the player refuses tells the client.
struct Refusal {
  std::string message;
};

// The player's side. Each call runs on the user-interface thread, from its event loop. The
// setters and the methods that can be refused throw Refusal.
class MediaPlayerControls {
 public:
  virtual ~MediaPlayerControls() = default;
  virtual PlayerProperties Properties() = 0;

  virtual void Raise() = 0;
  virtual void Quit() = 0;

  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void PlayPause() = 0;
  virtual void Stop() = 0;
  virtual void Next() = 0;
  virtual void Previous() = 0;
  virtual void Seek(int64_t offsetUs) = 0;
  virtual void SetPosition(std::string_view trackId, int64_t positionUs) = 0;

  virtual void SetVolume(double volume) = 0;
  virtual void SetLoopStatus(LoopStatus loop) = 0;
  virtual void SetShuffle(bool shuffle) = 0;
};

// How the player names itself to the desktop.
struct PlayerIdentity {
  std::string busName;       // the last part of org.mpris.MediaPlayer2.<busName>
  std::string identity;      // the name shown to the user
  std::string desktopEntry;  // the desktop file's name without ".desktop"
};

}  // namespace platform::desktop
