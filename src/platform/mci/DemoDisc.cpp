// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/DemoDisc.h"

#include <array>

#include "platform/mci/SynthesisedDisc.h"

namespace platform::mci {
namespace {

constexpr std::array<int, kDemoDiscCount> kTrackCounts = {9, 14, 5, 20};
constexpr uint32_t kShortestSeconds = 2 * 60;
constexpr uint32_t kLongestSeconds = 6 * 60;

// A small fixed generator, so each demo disc has the same lengths on every run (and its
// title, which the player keys by track count and length, is found again).
uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

}  // namespace

DiscToc DemoDiscToc(int index) {
  DiscToc toc;
  uint32_t state = 0x5eed0000u + static_cast<uint32_t>(index);
  uint32_t frame = kLeadInFrames;
  for (int t = 0; t < kTrackCounts[static_cast<size_t>(index)]; ++t) {
    toc.trackStarts.push_back(frame);
    uint32_t seconds = kShortestSeconds + NextRandom(state) % (kLongestSeconds - kShortestSeconds);
    frame += seconds * kFramesPerSecond + NextRandom(state) % kFramesPerSecond;
  }
  toc.leadOut = frame;
  return toc;
}

std::unique_ptr<MediaSource> MakeDemoDisc(int index) {
  return std::make_unique<SynthesisedDisc>(DemoDiscToc(index), index);
}

}  // namespace platform::mci
