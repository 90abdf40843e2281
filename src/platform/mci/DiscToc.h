// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disc's table of contents and the arithmetic of its addresses. Addresses are absolute
// frames (sectors) of 1/75 second; a frame holds 588 stereo samples of 44.1 kHz audio. A
// pressed disc starts its first track at frame 150 (00:02:00), after the lead-in pause.

#include <cstdint>
#include <optional>
#include <vector>

namespace platform::mci {

inline constexpr uint32_t kFramesPerSecond = 75;
inline constexpr uint32_t kSecondsPerMinute = 60;
inline constexpr uint32_t kFramesPerMinute = kFramesPerSecond * kSecondsPerMinute;
inline constexpr uint32_t kSamplesPerFrame = 588;  // 44100 / 75
inline constexpr uint32_t kSampleRate = 44100;
inline constexpr uint32_t kChannels = 2;
inline constexpr uint32_t kBytesPerSample = kChannels * sizeof(int16_t);           // 16-bit stereo
inline constexpr uint32_t kAudioSectorBytes = kSamplesPerFrame * kBytesPerSample;  // 2352: a frame of sound
inline constexpr uint32_t kLeadInFrames = 150;  // where track 1 of a pressed disc starts
// The latest time the packed MSF form holds, 255:59:74 (its minutes are one byte); a longer
// image's times are given as this rather than wrapping round to small ones.
inline constexpr uint32_t kLargestMsfMinutes = 255;
inline constexpr uint32_t kLargestMsfFrames = (kLargestMsfMinutes + 1) * kFramesPerMinute - 1;
inline constexpr int kMaxTracks = 99;  // track numbers are two decimal digits

struct DiscToc {
  uint8_t firstTrack = 1;
  std::vector<uint32_t> trackStarts;  // absolute frame of each track's start, in order
  uint32_t leadOut = 0;               // the frame after the last track
  std::vector<bool> dataTracks;       // by track, from the first: holds data, not sound (none: all sound)

  int TrackCount() const { return static_cast<int>(trackStarts.size()); }
  int LastTrack() const { return firstTrack + TrackCount() - 1; }
  bool HasTrack(uint32_t track) const {
    return track >= firstTrack && static_cast<int>(track) <= LastTrack();
  }
  uint32_t TrackStart(uint32_t track) const { return trackStarts[track - firstTrack]; }
  uint32_t TrackEnd(uint32_t track) const;
  uint32_t TrackLength(uint32_t track) const { return TrackEnd(track) - TrackStart(track); }
  bool IsAudio(uint32_t track) const {
    size_t i = track - firstTrack;
    return i >= dataTracks.size() || !dataTracks[i];
  }
  uint32_t DiscStart() const { return trackStarts.front(); }
  uint32_t DiscLength() const { return leadOut - DiscStart(); }
  // The track a frame lies in; frames before the first track count as the first track.
  uint32_t TrackAt(uint32_t frame) const;
};

// Why a table of contents cannot be a disc's, or nothing when it is sound: no tracks, more
// than 99, track numbers past 99, starts not rising, or a last track of no length.
std::optional<const char*> TocProblem(const DiscToc& toc);

// The packed MSF value of an absolute frame (kLargestMsfFrames for any later one), and back;
// nullopt for seconds >= 60 or frames >= 75.
uint32_t FramesToMsf(uint32_t frames);
std::optional<uint32_t> MsfToFrames(uint32_t msf);

}  // namespace platform::mci
