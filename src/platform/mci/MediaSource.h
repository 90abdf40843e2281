#pragma once
// What a drive holds when it holds a readable disc: its table of contents and its audio.

#include <cstddef>
#include <cstdint>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

class MediaSource {
 public:
  virtual ~MediaSource() = default;
  virtual const DiscToc& Toc() const = 0;
  // Reads `count` stereo samples (interleaved left, right, 16-bit) starting at the absolute
  // sample `first` (frame * 588 + offset) into out. What cannot be read is left silent; the
  // result says whether everything was read.
  virtual bool ReadSamples(uint64_t first, size_t count, int16_t* out) = 0;
};

}  // namespace platform::mci
