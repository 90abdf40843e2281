// SPDX-License-Identifier: GPL-3.0-or-later
// Audio of a drive's disc, taken from what its thread has read.

#include "platform/mci/DriveDisc.h"

#include <algorithm>

namespace platform::mci {

size_t DriveDisc::ReadAvailable(uint64_t first, size_t count, int16_t* out) {
  return worker_.TakeAudio(generation_, first, count, out);
}

bool DriveDisc::ReadSamples(uint64_t first, size_t count, int16_t* out) {
  size_t read = ReadAvailable(first, count, out);
  std::fill(out + read * kChannels, out + count * kChannels, int16_t{0});
  return read == count;
}

}  // namespace platform::mci
