// SPDX-License-Identifier: GPL-3.0-or-later
// What the card has taken and not played yet, from the times its buffers are heard.
#include "platform/mci/SamplesInFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

void SamplesInFlight::Handed(double heardAt, size_t samples) {
  buffers_[next_] = {heardAt, samples};
  next_ = (next_ + 1) % kBuffers;
}

size_t SamplesInFlight::Unheard(double now) const {
  size_t unheard = 0;
  for (const Buffer& buffer : buffers_) {
    auto heard =
        static_cast<size_t>(std::max<long long>(0, std::llround((now - buffer.heardAt) * kSampleRate)));
    unheard += buffer.samples - std::min(buffer.samples, heard);
  }
  return unheard;
}

}  // namespace platform::mci
