// SPDX-License-Identifier: GPL-3.0-or-later
// What the changer's disc operations answer.
#pragma once

namespace tarvik {

// What the disc operations (OpenDisc, SelectDisc, ReloadDisc, ChangeDisc) return.
enum class DeviceResult : int {
  Ok = 0,
  Unusable = -1,  // no drive behind the slot, or its device cannot be opened or cannot play
  NoDisc = -2,
  NotReady = -3,
  QueryFailed = -4,  // the device failed a query about its disc
};

}  // namespace tarvik
