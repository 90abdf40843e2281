// SPDX-License-Identifier: GPL-3.0-or-later
// The queue between the pump and the sound card's thread: it keeps the samples in order
// across its end, never takes more than it has room for, and gives back what it dropped.

#include <gtest/gtest.h>

#include <vector>

#include "platform/mci/SampleQueue.h"

namespace tarvik::testing {
namespace {

using platform::mci::SampleQueue;

// n stereo samples numbered from `first` on, both channels alike.
std::vector<int16_t> Numbered(int first, size_t n) {
  std::vector<int16_t> samples;
  for (size_t i = 0; i < n; ++i)
    samples.insert(samples.end(), 2, static_cast<int16_t>(first + static_cast<int>(i)));
  return samples;
}

TEST(SampleQueueTest, KeepsTheOrderAcrossTheEndOfItsRing) {
  SampleQueue queue(5);
  std::vector<int16_t> taken(10, -1);
  ASSERT_EQ(queue.Write(Numbered(0, 4).data(), 4), 4u);
  ASSERT_EQ(queue.Take(taken.data(), 3), 3u);
  EXPECT_EQ(std::vector<int16_t>(taken.begin(), taken.begin() + 6), Numbered(0, 3));
  ASSERT_EQ(queue.Write(Numbered(4, 4).data(), 4), 4u);  // runs round the end of the ring
  EXPECT_EQ(queue.Queued(), 5u);
  EXPECT_EQ(queue.Take(taken.data(), 10), 5u);  // asks for more than there is
  EXPECT_EQ(taken, Numbered(3, 5));
  EXPECT_EQ(queue.Room(), 5u);
}

TEST(SampleQueueTest, TakesOnlyWhatFitsAndLeavesTheRestToTheWriter) {
  SampleQueue queue(4);
  EXPECT_EQ(queue.Write(Numbered(0, 6).data(), 6), 4u);
  EXPECT_EQ(queue.Room(), 0u);
  EXPECT_EQ(queue.Write(Numbered(6, 1).data(), 1), 0u);
  std::vector<int16_t> taken(8);
  EXPECT_EQ(queue.Take(taken.data(), 4), 4u);
  EXPECT_EQ(taken, Numbered(0, 4));
}

TEST(SampleQueueTest, DiscardSaysHowManyItDroppedAndEmptiesTheQueue) {
  SampleQueue queue(8);
  queue.Write(Numbered(0, 6).data(), 6);
  std::vector<int16_t> taken(4);
  queue.Take(taken.data(), 2);
  EXPECT_EQ(queue.Discard(), 4u);
  EXPECT_EQ(queue.Queued(), 0u);
  EXPECT_EQ(queue.Take(taken.data(), 2), 0u);
  queue.Write(Numbered(20, 2).data(), 2);  // what comes after goes out next
  EXPECT_EQ(queue.Take(taken.data(), 2), 2u);
  EXPECT_EQ(taken, Numbered(20, 2));
}

}  // namespace
}  // namespace tarvik::testing
