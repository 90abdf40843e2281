// SPDX-License-Identifier: GPL-3.0-or-later
// The MPRIS controls mapped onto the panel's buttons and the player's operations.

#include "app/MediaControls.h"

#include <algorithm>
#include <cmath>

#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "app/ProgramTitle.h"
#include "device/MsfTime.h"
#include "panel/PanelTable.h"
#include "platform/system/Clock.h"
#include "platform/ui/Host.h"

namespace tarvik {
namespace {

using platform::desktop::LoopStatus;
using platform::desktop::PlaybackStatus;
using platform::desktop::Refusal;

constexpr double kFullVolume = 255.0;  // the volume byte of the CD audio

}  // namespace

std::unique_ptr<MediaControls> MediaControls::Attach(PlayerWindow& player) {
  auto controls = std::make_unique<MediaControls>(player);
  const std::string name(kProgramName);
  platform::desktop::PlayerIdentity identity{name, kProgramTitle, name};
  controls->bus_ = platform::ui::CurrentHost().OpenMediaPlayerBus(identity, *controls);
  if (!controls->bus_) return nullptr;
  return controls;
}

void MediaControls::OnTick() {
  if (!bus_) return;
  bus_->Publish();
  if (seeked_ || searchingLastTick_) bus_->AnnounceSeeked(PositionUs());
  seeked_ = false;
  searchingLastTick_ = player_.buttons.ffHeld || player_.buttons.rewHeld;
}

int64_t MediaControls::PositionUs() const {
  const PlayerState& state = State();
  return static_cast<int64_t>(device::WholeSeconds(state.trackTime)) * platform::sys::kMicrosPerSecond;
}

platform::desktop::PlayerProperties MediaControls::Properties() {
  const PlayerState& state = State();
  const ButtonFields& b = player_.buttons;
  platform::desktop::PlayerProperties p;
  p.status = player_.changer().Transport() == TransportState::Playing  ? PlaybackStatus::Playing
             : player_.changer().Transport() == TransportState::Paused ? PlaybackStatus::Paused
                                                                       : PlaybackStatus::Stopped;
  p.loop = state.modes.IsOn(PlayMode::Repeat) ? LoopStatus::Playlist : LoopStatus::None;
  p.shuffle = state.modes.IsOn(PlayMode::Shuffle);
  p.volume = state.volumeState == VolumeUnavailable ? 0.0 : state.volume / kFullVolume;
  p.metadata = nowPlaying_.Current(player_);
  p.positionUs = p.metadata.trackId.empty() ? 0 : PositionUs();
  p.canGoNext = b.nextEnabled;
  p.canGoPrevious = b.prevEnabled;
  p.canPlay = b.playEnabled;
  p.canPause = b.playEnabled;
  p.canSeek = b.ffEnabled && b.rewEnabled;
  return p;
}

void MediaControls::Click(panel::ElementId element) {
  platform::ui::Rect rect = panel::PartArea(player_.layout, panel::Element(element));
  Point middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  player_.OnLeftButtonDown(0, middle);
  player_.OnLeftButtonUp(0, middle);
}

void MediaControls::Raise() {
  if (player_.window()) player_.window()->BringToFront();
}

void MediaControls::Quit() { Click(panel::ElementId::Power); }

// PLAY/PAUSE is one button: Play leaves a playing disc alone, Pause a disc that is not playing.
void MediaControls::Play() {
  if (player_.changer().Transport() != TransportState::Playing) Click(panel::ElementId::Play);
}

void MediaControls::Pause() {
  if (player_.changer().Transport() == TransportState::Playing) Click(panel::ElementId::Play);
}

void MediaControls::PlayPause() { Click(panel::ElementId::Play); }
void MediaControls::Stop() { Click(panel::ElementId::Stop); }
void MediaControls::Next() { Click(panel::ElementId::TrackUp); }
void MediaControls::Previous() { Click(panel::ElementId::TrackDown); }

void MediaControls::MoveTo(int64_t positionUs) {
  player_.SearchTo(static_cast<int>(positionUs / platform::sys::kMicrosPerSecond));
  seeked_ = true;
}

void MediaControls::Seek(int64_t offsetUs) {
  if (!Properties().canSeek) return;
  const int64_t lengthUs = nowPlaying_.TrackLengthSeconds(player_) * platform::sys::kMicrosPerSecond;
  const int64_t target = std::max<int64_t>(PositionUs() + offsetUs, 0);
  if (target > lengthUs) {
    Next();  // past the end of the track: on to the next one
    return;
  }
  MoveTo(target);
}

void MediaControls::SetPosition(std::string_view trackId, int64_t positionUs) {
  platform::desktop::PlayerProperties now = Properties();
  // A request about a track that is no longer current, or outside it, is ignored.
  if (!now.canSeek || trackId != now.metadata.trackId) return;
  if (positionUs < 0 || positionUs > now.metadata.lengthUs) return;
  MoveTo(positionUs);
}

void MediaControls::SetVolume(double volume) {
  PlayerState& state = State();
  if (state.volumeState == VolumeUnavailable)
    throw Refusal{"There is no volume control for the selected input."};
  if (state.volumeState == VolumeMuted) throw Refusal{"The player is muted; unmute it first."};
  if (!player_.buttons.volumeEnabled) throw Refusal{"The volume can be set once a disc is in."};
  if (!std::isfinite(volume)) throw Refusal{"The volume must be a number from 0 to 1."};
  state.volume = static_cast<uint8_t>(std::lround(std::clamp(volume, 0.0, 1.0) * kFullVolume));
  player_.SendVolume(state.balance);
  player_.DrawVolumeMeter(state.volume, state.balance);
}

void MediaControls::SetLoopStatus(LoopStatus loop) {
  if (loop == LoopStatus::Track) throw Refusal{"The player repeats the whole list, not one track."};
  if (State().modes.IsOn(PlayMode::Repeat) != (loop == LoopStatus::Playlist)) Click(panel::ElementId::Repeat);
}

void MediaControls::SetShuffle(bool shuffle) {
  if (State().modes.IsOn(PlayMode::Shuffle) != shuffle) Click(panel::ElementId::Shuffle);
}

}  // namespace tarvik
