// SPDX-License-Identifier: GPL-3.0-or-later
// A device playing into a sound card that sets the pace: the card may be slow to start or
// stall, and a pause or a new play may come while samples wait in its queue. Whatever the
// card does, it gets every sample of the range played, once and in order, and the position
// is the sample it takes next.

#include <vector>

#include "platform/mci/CdAudioDevice.h"
#include "platform/mci/MciFixture.h"
#include "platform/mci/SampleQueue.h"

namespace tarvik::testing {
namespace {

using platform::mci::testing::DefineDrives;
using platform::mci::testing::TocFromLengths;

constexpr size_t kCardQueue = kSamplesPerFrame * 20;

// A card with a queue of its own that plays only when the test says so.
class Card final : public SoundOutput {
 public:
  size_t Accepts(size_t) override { return queue_.Room(); }
  void Write(const int16_t* samples, size_t count) override { queue_.Write(samples, count); }
  size_t Queued() const override { return queue_.Queued(); }
  size_t Discard() override { return queue_.Discard(); }
  void PlaySamples(size_t count) {
    std::vector<int16_t> out(count * kChannels);
    out.resize(queue_.Take(out.data(), count) * kChannels);
    heard.insert(heard.end(), out.begin(), out.end());
  }
  std::vector<int16_t> heard;

 private:
  platform::mci::SampleQueue queue_{kCardQueue};
};

class CardPacedPlayTest : public MciFixture {
 protected:
  CardPacedPlayTest() { DefineDrives({{'D', TocFromLengths({20, 20})}}); }

  MCIERROR Play(uint32_t flags, uint32_t from, uint32_t to) {
    MCI_PLAY_PARMS play;
    play.dwFrom = from;
    play.dwTo = to;
    return device_.Command(MCI_PLAY, flags, &play, card_);
  }
  uint32_t Status(uint32_t item) {
    MCI_STATUS_PARMS status;
    status.dwItem = item;
    EXPECT_EQ(device_.Command(MCI_STATUS, MCI_STATUS_ITEM, &status, card_), 0u);
    return status.dwReturn;
  }
  // The card plays `count` samples in pieces, the device catching up between them.
  void CardPlays(size_t count) {
    for (size_t done = 0; done < count; done += kSamplesPerFrame) {
      card_.PlaySamples(std::min<size_t>(kSamplesPerFrame, count - done));
      device_.CatchUp(card_);
    }
  }
  // The disc's own audio from this MSF position on, as the card must hear it.
  std::vector<int16_t> DiscAudio(uint32_t msf, size_t count) {
    Medium medium = LoadMedium(platform::sys::CdDrives().front());
    std::vector<int16_t> audio(count * kChannels);
    medium.source->ReadSamples(uint64_t{*MsfToFrames(msf)} * kSamplesPerFrame, count, audio.data());
    return audio;
  }

  CdAudioDevice device_{'D'};
  Card card_;
};

TEST_F(CardPacedPlayTest, ACardSlowToStartLosesNothingAndThePositionWaitsForIt) {
  const uint32_t from = MCI_MAKE_MSF(0, 5, 0), to = MCI_MAKE_MSF(0, 6, 0);
  ASSERT_EQ(Play(MCI_FROM | MCI_TO, from, to), 0u);
  AdvanceSeconds(3);  // the clock runs on, the card takes nothing
  EXPECT_EQ(Status(MCI_STATUS_MODE), MCI_MODE_PLAY);
  EXPECT_EQ(Status(MCI_STATUS_POSITION), from);
  CardPlays(kSamplesPerFrame * 30);
  EXPECT_EQ(Status(MCI_STATUS_POSITION), MCI_MAKE_MSF(0, 5, 30));
  CardPlays(kSamplesPerFrame * 45);
  EXPECT_EQ(Status(MCI_STATUS_MODE), MCI_MODE_STOP) << "stops once the card has played the last sample";
  EXPECT_EQ(card_.heard, DiscAudio(from, kSamplesPerFrame * 75));
}

TEST_F(CardPacedPlayTest, APlayEndedEarlyTakesBackWhatTheCardHasNotPlayed) {
  const uint32_t from = MCI_MAKE_MSF(0, 10, 0);
  struct Case {
    const char* name;
    uint32_t command;
  };
  for (const Case& c : {Case{"pause", MCI_PAUSE}, Case{"stop", MCI_STOP}}) {
    card_.heard.clear();
    ASSERT_EQ(Play(MCI_FROM | MCI_TO, from, MCI_MAKE_MSF(0, 12, 0)), 0u);
    CardPlays(1000);  // not a whole frame: the play goes on from the very next sample
    ASSERT_EQ(device_.Command(c.command, 0, nullptr, card_), 0u);
    EXPECT_EQ(card_.Queued(), 0u) << c.name;
    CardPlays(kCardQueue);
    EXPECT_EQ(card_.heard.size(), 1000u * kChannels) << c.name << ": nothing more is heard";
    ASSERT_EQ(Play(MCI_TO, 0, MCI_MAKE_MSF(0, 12, 0)), 0u);
    CardPlays(kSamplesPerFrame * 150);
    EXPECT_EQ(Status(MCI_STATUS_MODE), MCI_MODE_STOP) << c.name;
    EXPECT_EQ(card_.heard, DiscAudio(from, kSamplesPerFrame * 150)) << c.name;
  }
}

TEST_F(CardPacedPlayTest, ANewPlayReplacesWhatWaitsFromTheOldOne) {
  ASSERT_EQ(Play(MCI_FROM | MCI_TO, MCI_MAKE_MSF(0, 3, 0), MCI_MAKE_MSF(0, 9, 0)), 0u);
  CardPlays(kSamplesPerFrame * 2);
  const uint32_t jump = MCI_MAKE_MSF(0, 15, 0);
  ASSERT_EQ(Play(MCI_FROM | MCI_TO, jump, MCI_MAKE_MSF(0, 16, 0)), 0u);
  EXPECT_EQ(Status(MCI_STATUS_POSITION), jump);
  CardPlays(kSamplesPerFrame * 75);
  std::vector<int16_t> expected = DiscAudio(MCI_MAKE_MSF(0, 3, 0), kSamplesPerFrame * 2);
  std::vector<int16_t> after = DiscAudio(jump, kSamplesPerFrame * 75);
  expected.insert(expected.end(), after.begin(), after.end());
  EXPECT_EQ(card_.heard, expected);
}

}  // namespace
}  // namespace tarvik::testing
