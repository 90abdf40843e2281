// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/DiscToc.h"

#include <algorithm>

#include "platform/mci/Mci.h"

namespace platform::mci {
// Finds where a track ends and which track a frame lies in, checks a table of contents, and
// converts between absolute frames and packed MSF; the track arithmetic relies on rising starts,
// which TocProblem tests.
uint32_t DiscToc::TrackEnd(uint32_t track) const {
  return static_cast<int>(track) == LastTrack() ? leadOut : TrackStart(track + 1);
}

uint32_t DiscToc::TrackAt(uint32_t frame) const {
  uint32_t track = firstTrack;
  // Starts at the second track, so a frame before the first start keeps firstTrack; one past the
  // lead-out gives the last track.
  for (int i = 1; i < TrackCount(); ++i)
    if (trackStarts[i] <= frame) track = firstTrack + i;
  return track;
}

std::optional<const char*> TocProblem(const DiscToc& toc) {
  // Comes first because back() below needs an element.
  if (toc.trackStarts.empty()) return "it has no tracks";
  if (toc.TrackCount() > kMaxTracks) return "it has more than 99 tracks";
  if (toc.firstTrack == 0 || toc.LastTrack() > kMaxTracks) return "its track numbers go beyond 1 to 99";
  for (int i = 1; i < toc.TrackCount(); ++i)
    if (toc.trackStarts[i] <= toc.trackStarts[i - 1]) return "its tracks do not follow each other";
  if (toc.leadOut <= toc.trackStarts.back()) return "its last track has no length";
  return std::nullopt;
}

uint32_t FramesToMsf(uint32_t frames) {
  frames = std::min(frames, kLargestMsfFrames);
  // Frame 4575 gives 1 minute, 61 % 60 = 1 second and 0 frames.
  return MCI_MAKE_MSF(frames / kFramesPerMinute, frames / kFramesPerSecond % kSecondsPerMinute,
                      frames % kFramesPerSecond);
}

std::optional<uint32_t> MsfToFrames(uint32_t msf) {
  uint32_t seconds = MCI_MSF_SECOND(msf), frames = MCI_MSF_FRAME(msf);
  if (seconds >= kSecondsPerMinute || frames >= kFramesPerSecond) return std::nullopt;
  return MCI_MSF_MINUTE(msf) * kFramesPerMinute + seconds * kFramesPerSecond + frames;
}

}  // namespace platform::mci
