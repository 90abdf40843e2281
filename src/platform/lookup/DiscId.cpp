// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lookup/DiscId.h"

#include <discid/discid.h>

#include <algorithm>
#include <array>
#include <memory>

namespace platform::lookup {
namespace {

// Between the audio session of an Enhanced CD and its data session lie the audio session's
// lead-out (90 s), the data session's lead-in (60 s) and its first track's pause (2 s):
// 11400 frames by which the data track starts after the audio session's lead-out.
constexpr uint32_t kSessionGapFrames = (90 + 60 + 2) * mci::kFramesPerSecond;

// libdiscid takes the lead-out in slot 0 and each track's start in the slot of its number.
constexpr size_t kOffsetSlots = 100;

struct DiscIdDeleter {
  void operator()(DiscId* disc) const { discid_free(disc); }
};

}  // namespace

std::optional<std::string> MusicBrainzDiscId(const mci::DiscToc& toc) {
  if (mci::TocProblem(toc)) return std::nullopt;
  int lastAudio = toc.LastTrack();
  while (lastAudio >= toc.firstTrack && !toc.IsAudio(lastAudio)) --lastAudio;
  if (lastAudio < toc.firstTrack) return std::nullopt;
  uint32_t leadOut = toc.leadOut;
  if (lastAudio < toc.LastTrack()) {
    // The data session's first track begins the gap's length after the audio session ends;
    // an image that leaves the gap out ends the audio where the data begins.
    uint32_t dataStart = toc.TrackStart(lastAudio + 1);
    bool gapFits =
        dataStart >= kSessionGapFrames && dataStart - kSessionGapFrames > toc.TrackStart(lastAudio);
    leadOut = gapFits ? dataStart - kSessionGapFrames : dataStart;
  }
  std::array<int, kOffsetSlots> offsets{};
  offsets[0] = static_cast<int>(leadOut);
  for (int track = toc.firstTrack; track <= lastAudio; ++track)
    offsets[track] = static_cast<int>(toc.TrackStart(track));
  std::unique_ptr<DiscId, DiscIdDeleter> disc(discid_new());
  if (!disc || !discid_put(disc.get(), toc.firstTrack, lastAudio, offsets.data())) return std::nullopt;
  return std::string(discid_get_id(disc.get()));
}

bool IsDiscId(std::string_view text) {
  return text.size() == kDiscIdLength && std::all_of(text.begin(), text.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                  c == '_' || c == '-';
         });
}

}  // namespace platform::lookup
