// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the current drive is doing, as the player follows it.

namespace tarvik {

enum class TransportState : int {
  NotReady = 0,  // no disc, door open, busy, or a device error
  Stopped = 2,
  Playing = 3,
  Paused = 4,
  Checking = 5,  // held while the start-up inventory opens each slot
};

}  // namespace tarvik
