// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's media controls (media keys, the desktop's panels, playerctl) on the player:
// each control clicks the panel button a user would click, so that the LCD, the lamps, the
// caption and the programs behave as after that click; and what the panel shows is told back.

#include <memory>

#include "app/NowPlaying.h"
#include "panel/ElementId.h"
#include "platform/desktop/MediaPlayerBus.h"

namespace tarvik {

class PlayerWindow;

class MediaControls final : public platform::desktop::MediaPlayerControls {
 public:
  // The controls on the session bus, or null when the host offers no bus.
  static std::unique_ptr<MediaControls> Attach(PlayerWindow& player);
  explicit MediaControls(PlayerWindow& player) : player_(player) {}

  // At each tick: what changed goes to the clients, and a search or seek that moved the
  // position is announced.
  void OnTick();

  platform::desktop::PlayerProperties Properties() override;
  void Raise() override;
  void Quit() override;
  void Play() override;
  void Pause() override;
  void PlayPause() override;
  void Stop() override;
  void Next() override;
  void Previous() override;
  void Seek(int64_t offsetUs) override;
  void SetPosition(std::string_view trackId, int64_t positionUs) override;
  void SetVolume(double volume) override;
  void SetLoopStatus(platform::desktop::LoopStatus loop) override;
  void SetShuffle(bool shuffle) override;

 private:
  // A press and a release in the middle of the button, as the mouse gives them.
  void Click(panel::ElementId element);  // at its middle
  void MoveTo(int64_t positionUs);
  int64_t PositionUs() const;

  PlayerWindow& player_;
  NowPlaying nowPlaying_;
  std::unique_ptr<platform::desktop::MediaPlayerBus> bus_;
  bool seeked_ = false;             // a seek since the last tick
  bool searchingLastTick_ = false;  // FF or REW was held through the last tick
};

}  // namespace tarvik
