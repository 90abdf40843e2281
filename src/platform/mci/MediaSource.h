// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drive holds when it holds a readable disc: its table of contents and its audio.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/mci/DiscText.h"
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
  // Reads as many of those samples as can be had without waiting for a drive, and returns
  // how many that is: all of them for a medium read on the spot.
  virtual size_t ReadAvailable(uint64_t first, size_t count, int16_t* out) {
    ReadSamples(first, count, out);
    return count;
  }
  // Where reading is about to start (a play, a seek), so a drive can get there in time.
  virtual void PrepareToRead(uint64_t /*first*/) {}
  // The texts the medium carries for the disc and its tracks (a real disc's CD-TEXT).
  virtual MediumTexts Texts() const { return {}; }
};

}  // namespace platform::mci
