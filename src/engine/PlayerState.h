// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one process-wide record of the player: the position shown, the sequencing, the play
// list and its modes, the run options and message texts, and the volume. The changer keeps
// its own state (device/Changer.h). Everything runs on the user-interface
// thread, so nothing here is locked.

#include <array>
#include <cstdint>

#include "device/MsfTime.h"
#include "device/Slots.h"
#include "device/TransportState.h"
#include "engine/PlayModes.h"

namespace tarvik {

inline constexpr int kPlayListCapacity = 100;  // entries of the play list
inline constexpr int kMessageCount = 12;       // msg0 .. msg11
inline constexpr int kTextBufferSize = 64;     // caption and message texts, zero included

enum VolumeState : int {
  VolumeNormal = 0,
  VolumeMuted = 1,
  VolumeUnavailable = 2,
};

// Digit entry on the track buttons (EngineFields::trackEntryState).
enum class TrackEntryState : int {
  None = 0,
  OneDigit = 1,
  TwoDigits = 2,
  Starting = 3,  // held only while the first digit stops the disc
};

// What TRACK UP and TRACK DOWN ask of the sequencer (EngineFields::skipRequest).
enum class SkipRequest : int {
  BackFromTrackStart = -2,  // back from the very start of the track: to the entry before
  Back = -1,                // back: the entry starts again, or the one before does
  None = 0,
  Next = 1,
};
constexpr bool IsStepBack(SkipRequest request) { return static_cast<int>(request) < 0; }

// The run mode chosen on the command line, kept as its letter in modeLetter.
enum class RunMode : char {
  Normal = ' ',
  Intro = 'i',  // "/intro": every start plays the first 10 seconds of the track
  Super = 's',  // "/super": every start stops 3 seconds into the track
  Mouse = 'm',
  Debug = 'd',       // device failures name the failing command
  Audio = 'a',       // "/audio": the first volume reading is taken as it is
  AudioRead = '\0',  // "/audio" after that first reading
};

inline constexpr uint16_t kNoAuxDevice = 0xFFFF;
inline constexpr uint32_t kStartupRequestFlag = 0x80000000u;

// One entry of the play list: a track of the disc in a slot.
struct PlayEntry {
  int disc = 0;  // the slot
  unsigned track = 0;
  bool operator==(const PlayEntry&) const = default;
};

struct PlayerState {
  // The position shown: the track, the time into it, the time from the start of the disc, and
  // the track's length as last measured.
  unsigned currentTrack = 0;
  device::MsfTime trackTime;
  device::MsfTime discTime;
  device::MsfTime trackLength;

  // Transport and sequencing.
  bool autoPlay = false;
  bool skippedBack = false;
  int32_t playBlink = 0;

  // Play list and modes.
  std::array<PlayEntry, kPlayListCapacity> playList{};
  int32_t playCount = 0;
  int32_t playIndex = 0;
  PlayModes modes;
  uint32_t startupDiscRequest = 0;

  // Run options and texts.
  std::array<char, 2> modeLetter{};
  std::array<char, kTextBufferSize> captionText{};
  std::array<std::array<char, kTextBufferSize>, kMessageCount> messageTexts{};

  // Volume.
  uint8_t volume = 0;
  uint8_t balance = 0;
  int32_t volumeState = VolumeNormal;
  uint16_t auxDevice = 0;
  int32_t savedVolumeWord = 0;
  uint8_t savedVolume = 0;  // and the volume and balance the user had then
  uint8_t savedBalance = 0;
  bool volumeWritten = false;  // the player has written a word made of volume and balance
};

inline RunMode RunModeOf(const PlayerState& state) { return static_cast<RunMode>(state.modeLetter[0]); }
inline void SetRunMode(PlayerState& state, RunMode mode) {
  state.modeLetter = {static_cast<char>(mode), '\0'};
}

// The one instance; lives for the whole process.
PlayerState& State();

// Back to the values at process start (for tests that run several lives in one process).
void ResetPlayerState();

}  // namespace tarvik
