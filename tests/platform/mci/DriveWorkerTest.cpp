// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's thread on a disc with a stretch it cannot read: a few tries, then silence for
// the damage, and the audio on both sides of it exactly as the drive gives it.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "platform/mci/DriveWorker.h"
#include "platform/mci/TestAudio.h"

namespace tarvik::testing {
namespace {

using namespace platform::mci;

constexpr uint32_t kDiscFrames = 600;
constexpr int32_t kFirstBad = 200;  // sectors 200 to 239 cannot be read
constexpr int32_t kBadSectors = 40;
constexpr auto kWait = std::chrono::seconds(20);

class FlawedDrive final : public DriveBackEnd {
 public:
  FlawedDrive(const std::vector<int16_t>& audio, std::atomic<int>& badReads)
      : audio_(audio), badReads_(badReads) {}
  DiscReading ReadDisc() override {
    DiscReading reading;
    reading.present = true;
    reading.toc.trackStarts = {kLeadInFrames};
    reading.toc.leadOut = kLeadInFrames + kDiscFrames;
    reading.audioTracks = {true};
    return reading;
  }
  bool DiscChanged() override { return false; }
  bool MoveTray(bool) override { return true; }
  bool ReadAudioSector(int32_t sector, int16_t* out) override {
    if (sector >= kFirstBad && sector < kFirstBad + kBadSectors) {
      ++badReads_;
      return false;
    }
    std::copy_n(audio_.begin() + sector * static_cast<long>(kFrame * 2), kFrame * 2, out);
    return true;
  }

 private:
  const std::vector<int16_t>& audio_;
  std::atomic<int>& badReads_;
};

class DriveWorkerTest : public ::testing::Test {
 protected:
  DriveWorkerTest() : worker_(std::make_unique<FlawedDrive>(audio_, badReads_)) {
    EXPECT_TRUE(worker_.WaitIdle(kWait));
    generation_ = worker_.View().generation;
  }
  // Everything from sector `from` to the end of the disc, as the device takes it.
  std::vector<int16_t> ReadFrom(int32_t from) {
    std::vector<int16_t> heard;
    std::vector<int16_t> piece(kFrame * 10 * 2);
    uint64_t sample = (from + kLeadInFrames) * uint64_t{kFrame};
    const uint64_t end = (kLeadInFrames + kDiscFrames) * uint64_t{kFrame};
    while (sample < end) {
      size_t got =
          worker_.TakeAudio(generation_, sample, std::min<uint64_t>(kFrame * 10, end - sample), piece.data());
      if (got == 0) {
        EXPECT_TRUE(worker_.WaitIdle(kWait));
        if (::testing::Test::HasFailure()) break;
        continue;
      }
      heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<long>(got * 2));
      sample += got;
    }
    return heard;
  }

  std::vector<int16_t> audio_ = Tone(kDiscFrames * kFrame, 6);
  std::atomic<int> badReads_{0};
  DriveWorker worker_;
  uint64_t generation_ = 0;
};

TEST_F(DriveWorkerTest, ADamagedStretchIsTriedAFewTimesThenSilentAndPlayGoesOn) {
  std::vector<int16_t> heard = ReadFrom(0);
  ASSERT_EQ(heard.size(), audio_.size());
  EXPECT_TRUE(Slice(heard, 0, kFirstBad) == Slice(audio_, 0, kFirstBad));
  // Three failures in a row skip a second unread: the 40 bad sectors cost three reads, and
  // the good sectors inside that second are silent too.
  const size_t readAgain = kFirstBad + ScratchGuard::kFailuresBeforeSkip + ScratchGuard::kSkipFrames;
  EXPECT_TRUE(Slice(heard, kFirstBad, readAgain) ==
              std::vector<int16_t>((readAgain - kFirstBad) * kFrame * 2, 0));
  EXPECT_TRUE(Slice(heard, readAgain, kDiscFrames) == Slice(audio_, readAgain, kDiscFrames));
  EXPECT_EQ(badReads_, ScratchGuard::kFailuresBeforeSkip);
}

TEST_F(DriveWorkerTest, PlayingAgainBeforeTheDamageReadsItAfresh) {
  ReadFrom(0);
  badReads_ = 0;
  std::vector<int16_t> again = ReadFrom(kFirstBad - 10);
  EXPECT_TRUE(Slice(again, 0, 10) == Slice(audio_, kFirstBad - 10, kFirstBad));
  EXPECT_EQ(badReads_, ScratchGuard::kFailuresBeforeSkip);
}

// A drive that throws, as the file system does when it cannot do what is asked: the disc
// cannot be read, and the thread (and with it the player) goes on.
class ThrowingDrive final : public DriveBackEnd {
 public:
  DiscReading ReadDisc() override {
    throw std::runtime_error("temp_directory_path: No such file or directory");
  }
  bool DiscChanged() override { throw std::runtime_error("no"); }
  bool MoveTray(bool) override { throw std::runtime_error("no"); }
  bool ReadAudioSector(int32_t, int16_t*) override { throw std::runtime_error("no"); }
};

TEST(DriveWorkerThrowTest, ADriveThatThrowsHoldsADiscThatCannotBeRead) {
  DriveWorker worker(std::make_unique<ThrowingDrive>());
  ASSERT_TRUE(worker.WaitIdle(kWait));
  worker.PollNow();
  worker.MoveTray(true);
  ASSERT_TRUE(worker.WaitIdle(kWait));
  DriveView view = worker.View();
  ASSERT_TRUE(view.disc);
  EXPECT_FALSE(view.disc->present);
  EXPECT_EQ(view.disc->error, MCIERR_BAD_MEDIUM);
  EXPECT_EQ(view.disc->problem, "temp_directory_path: No such file or directory");
}

}  // namespace
}  // namespace tarvik::testing
