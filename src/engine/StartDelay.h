// SPDX-License-Identifier: GPL-3.0-or-later
// The values of startDelay, the sequencer's count of ticks between two play-list entries.
#pragma once

namespace tarvik::engine {

inline constexpr int kSelecting = 1;    // SelectEntry is at work on the next entry
inline constexpr int kSettleTicks = 3;  // ticks the drive gets to settle between two entries
// A start asked for now (PLAY, a skip) counts as settled, so the next tick starts the entry.
inline constexpr int kStartAtNextTick = kSettleTicks;

}  // namespace tarvik::engine
