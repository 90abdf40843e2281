// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one process-wide record through which every part of the player talks: the changer and
// its devices, the current disc and position, the transport, the play list and its modes,
// the run options and message texts, and the volume. Everything runs on the user-interface
// thread, so nothing here is locked.

#include <array>
#include <cstdint>

#include "engine/PlayModes.h"
#include "platform/mci/Mci.h"

namespace tarvik {

inline constexpr int kSlotCount =
    platform::mci::kCdAudioSlots;              // changer slots, one CD-ROM drive letter each
inline constexpr int kPlayListCapacity = 100;  // entries of the play list
inline constexpr int kMessageCount = 12;       // msg0 .. msg11
inline constexpr int kTextBufferSize = 64;     // caption and message texts, zero included
inline constexpr int kNoDriveIndex = 26;       // firstDriveIndex when there is no CD-ROM drive

enum class TransportState : int {
  NotReady = 0,  // no disc, door open, busy, or a device error
  Stopped = 2,
  Playing = 3,
  Paused = 4,
  Checking = 5,  // held while the start-up inventory opens each slot
};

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

struct PlayerState {
  // Changer and devices.
  int32_t driveCount = 0;
  int32_t firstDriveIndex = 0;
  std::array<int8_t, kSlotCount> deviceId{};
  std::array<bool, kSlotCount> deviceOpen{};
  int32_t openDeviceCount = 0;
  int32_t discsPresent = 0;
  // Per slot, whether the inventory found its drive open but without a playable disc (empty, or
  // still reading one): a disc it reports later joins the inventory.
  std::array<bool, kSlotCount> awaitingDisc{};
  int32_t currentDisc = 0;
  int32_t currentDevice = 0;
  // Per slot, the driver error last told about (0 none): a drive that keeps failing the same
  // way is told about once, until its state changes.
  std::array<uint32_t, kSlotCount> toldFailure{};

  // Current disc and position (plain minutes, seconds and frames).
  uint32_t firstTrack = 0;  // number of the disc's first track
  uint32_t trackCount = 0;
  int32_t discLengthMin = 0;
  int32_t discLengthSec = 0;
  uint32_t currentTrack = 0;
  uint32_t trackMin = 0;
  uint32_t trackSec = 0;
  uint32_t discMin = 0;
  uint32_t discSec = 0;
  int32_t trackLenMin = 0;
  int32_t trackLenSec = 0;
  int32_t trackLenFrames = 0;

  // Transport and sequencing.
  TransportState transportState = TransportState::NotReady;
  bool autoPlay = false;
  bool engineBusy = false;
  bool skippedBack = false;
  int32_t playBlink = 0;

  // Play list and modes.
  std::array<int8_t, kPlayListCapacity> playDiscs{};
  std::array<int8_t, kPlayListCapacity> playTracks{};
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
