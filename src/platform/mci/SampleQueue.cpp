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
  size_t end = (first_ + queued_) % capacity_;
  size_t before = std::min(count, capacity_ - end);  // up to the end of the ring, then from its start
  std::copy_n(samples, before * kChannels, ring_.data() + end * kChannels);
  std::copy_n(samples + before * kChannels, (count - before) * kChannels, ring_.data());
  queued_ += count;
  return count;
}

size_t SampleQueue::Take(int16_t* out, size_t count) {
  std::lock_guard lock(mutex_);
  count = std::min(count, queued_);
  size_t before = std::min(count, capacity_ - first_);
  std::copy_n(ring_.data() + first_ * kChannels, before * kChannels, out);
  std::copy_n(ring_.data(), (count - before) * kChannels, out + before * kChannels);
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
