// SPDX-License-Identifier: GPL-3.0-or-later
// The music a sound card has taken and not played yet: the last few buffers handed to it,
// each with the time its first sample is heard, on the stream's own clock. The card takes
// a whole buffer at once, a fifth of a second, but plays it sample by sample; this is what
// lets the position follow what is heard rather than what was taken.
#pragma once

#include <array>
#include <cstddef>

namespace platform::mci {

class SamplesInFlight {
 public:
  // A buffer handed to the card: `samples` of music at its start (silence after them), its
  // first sample heard at `heardAt`.
  void Handed(double heardAt, size_t samples);
  // The music of those buffers not heard yet at `now`.
  size_t Unheard(double now) const;
  void Clear() { buffers_ = {}; }

 private:
  struct Buffer {
    double heardAt = 0;
    size_t samples = 0;
  };
  // More than a card ever holds: the ones before were heard long ago.
  static constexpr size_t kBuffers = 16;
  std::array<Buffer, kBuffers> buffers_{};
  size_t next_ = 0;
};

}  // namespace platform::mci
