// SPDX-License-Identifier: GPL-3.0-or-later
// What the card has taken and not played yet, from the times its buffers are heard.
#include "platform/mci/SamplesInFlight.h"

#include <algorithm>
#include <cmath>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

void SamplesInFlight::Handed(double heardAt, size_t samples, uint64_t streamAt) {
  buffers_[next_] = {heardAt, samples, streamAt};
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

size_t SamplesInFlight::UnplayedAfter(uint64_t played) const {
  size_t unplayed = 0;
  for (const Buffer& buffer : buffers_) {
    const uint64_t end = buffer.streamAt + buffer.samples;
    if (end > played) unplayed += static_cast<size_t>(end - std::max(buffer.streamAt, played));
  }
  return unplayed;
}

}  // namespace platform::mci
