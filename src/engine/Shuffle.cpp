// SPDX-License-Identifier: GPL-3.0-or-later
// Shuffled play: the disc order or the all-disc order, permuted.

#include <algorithm>
#include <utility>

#include "app/PlayerWindow.h"
#include "engine/ShuffleRandom.h"
#include "platform/system/Clock.h"

namespace tarvik {
namespace {
// Enough transpositions that every entry is likely to move.
constexpr int kSwapsPerEntry = 6;
}  // namespace

int PlayerWindow::ShuffleList(int n) {
  // Seeded from the clock in seconds: two shuffles within one second give the same order.
  engine::ShuffleRandom random(static_cast<uint32_t>(platform::sys::WallSeconds()));
  int count = std::min(n, kPlayListCapacity);
  if (count <= 1) return n;
  PlayerState& state = State();
  for (int k = 0; k < kSwapsPerEntry * count; ++k) {
    int a = random.Next() % count;
    int b = random.Next() % count;
    std::swap(state.playList[a], state.playList[b]);
  }
  return n;
}

int PlayerWindow::BuildShuffledDisc() { return ShuffleList(BuildDiscOrder()); }

int PlayerWindow::BuildShuffledAllDiscs() { return ShuffleList(BuildAllDiscsOrder()); }

}  // namespace tarvik
