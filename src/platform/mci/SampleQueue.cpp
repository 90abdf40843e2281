// SPDX-License-Identifier: GPL-3.0-or-later
// The ring of samples between the pump and the sound card's thread.
#include "platform/mci/SampleQueue.h"

#include <algorithm>

#include "platform/mci/DiscToc.h"

namespace platform::mci {

SampleQueue::SampleQueue(size_t capacity) : ring_(capacity * kChannels), capacity_(capacity) {}

size_t SampleQueue::Room() const {
  std::lock_guard lock(mutex_);
  return capacity_ - queued_;
}

size_t SampleQueue::Queued() const {
  std::lock_guard lock(mutex_);
  return queued_;
}

size_t SampleQueue::Write(const int16_t* samples, size_t count) {
  std::lock_guard lock(mutex_);
  count = std::min(count, capacity_ - queued_);
  for (size_t i = 0; i < count; ++i) {
    size_t at = (first_ + queued_ + i) % capacity_ * kChannels;
    ring_[at] = samples[kChannels * i];
    ring_[at + 1] = samples[kChannels * i + 1];
  }
  queued_ += count;
  return count;
}

size_t SampleQueue::Take(int16_t* out, size_t count) {
  std::lock_guard lock(mutex_);
  count = std::min(count, queued_);
  for (size_t i = 0; i < count; ++i) {
    size_t at = (first_ + i) % capacity_ * kChannels;
    out[kChannels * i] = ring_[at];
    out[kChannels * i + 1] = ring_[at + 1];
  }
  first_ = (first_ + count) % capacity_;
  queued_ -= count;
  return count;
}

size_t SampleQueue::Discard() {
  std::lock_guard lock(mutex_);
  size_t dropped = queued_;
  queued_ = 0;
  return dropped;
}

}  // namespace platform::mci
