// SPDX-License-Identifier: GPL-3.0-or-later
// The stereo samples on their way to the sound card: the pump writes them, the card's own
// thread takes them, and what has not been taken yet is taken back when the play it belongs to
// ends early (a pause, a stop, another play), so that nothing is played that was not meant
// to be and nothing is lost that was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace platform::mci {

class SampleQueue {
 public:
  explicit SampleQueue(size_t capacity);
  size_t Room() const;
  size_t Queued() const;
  // Appends up to Room() samples; returns how many it took.
  size_t Write(const int16_t* samples, size_t count);
  // Moves up to `count` samples into out, oldest first; returns how many there were.
  size_t Take(int16_t* out, size_t count);
  // Forgets every sample not taken yet; returns how many.
  size_t Discard();

 private:
  // Both threads hold it only to copy a few thousand samples, never across a wait.
  mutable std::mutex mutex_;
  std::vector<int16_t> ring_;  // two values per stereo sample
  size_t capacity_;
  size_t first_ = 0;  // the oldest sample waiting
  size_t queued_ = 0;
};

}  // namespace platform::mci
