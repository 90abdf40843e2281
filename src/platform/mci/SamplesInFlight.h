// SPDX-License-Identifier: GPL-3.0-or-later
// The music a sound card has taken and not played yet: the last few buffers handed to it,
// each with the time its first sample is heard, on the stream's own clock. The card takes
// a whole buffer at once, a fifth of a second, but plays it sample by sample; this is what
// lets the position follow what is heard rather than what was taken.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::mci {

class SamplesInFlight {
 public:
  // A buffer handed to the card: `samples` of music at its start (silence after them), its
  // first sample heard at `heardAt`, and `streamAt` samples into the stream.
  void Handed(double heardAt, size_t samples, uint64_t streamAt = 0);
  // The music of those buffers not heard yet at `now`.
  size_t Unheard(double now) const;
  // The music of those buffers the card will not play, once it has stopped after playing the
  // stream's first `played` samples.
  size_t UnplayedAfter(uint64_t played) const;
  void Clear() { buffers_ = {}; }

 private:
  struct Buffer {
    double heardAt = 0;
    size_t samples = 0;
    uint64_t streamAt = 0;
  };
  // More than a card ever holds: the ones before were heard long ago.
  static constexpr size_t kBuffers = 16;
  std::array<Buffer, kBuffers> buffers_{};
  size_t next_ = 0;
};

}  // namespace platform::mci
