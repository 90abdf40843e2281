// SPDX-License-Identifier: GPL-3.0-or-later
// The demo changer: four discs of realistic tracks whose synthesised audio is audible and
// different from track to track and from disc to disc.

#include <cmath>
#include <cstring>

#include "platform/mci/DemoDisc.h"
#include "platform/mci/MciFixture.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

// Sample pairs in a second; a buffer for them needs twice as many values.
constexpr size_t kSecond = 44100;

// TrackStart counts frames of 588 sample pairs, so the 750 added are ten seconds. Tracks last two
// minutes or more, which keeps the whole second inside the track.
std::vector<int16_t> OneSecondOf(platform::mci::MediaSource& disc, uint32_t track) {
  std::vector<int16_t> audio(kSecond * 2);
  // Ten seconds in, well past the fade.
  uint64_t start = (uint64_t{disc.Toc().TrackStart(track)} + 750) * 588;
  disc.ReadSamples(start, kSecond, audio.data());
  return audio;
}

// The audio must not be empty, as the sum is divided by its size.
double Rms(const std::vector<int16_t>& audio) {
  double sum = 0;
  for (double v : audio) sum += v * v;
  return std::sqrt(sum / static_cast<double>(audio.size()));
}

// Gives 1 for the same wave at any loudness, -1 for its inverse and near 0 for unrelated sound.
// `b` must be at least as long as `a`. Silence on either side gives NaN, which fails the
// comparison in the test.
double Correlation(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
  double ab = 0, aa = 0, bb = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    double x = a[i], y = b[i];
    ab += x * y;
    aa += x * x;
    bb += y * y;
  }
  return ab / std::sqrt(aa * bb);
}

TEST(DemoDiscTest, EachDiscHasFiveToTwentyTracksOfTwoToSixMinutes) {
  for (int disc = 0; disc < platform::mci::kDemoDiscCount; ++disc) {
    platform::mci::DiscToc toc = platform::mci::DemoDiscToc(disc);
    EXPECT_GE(toc.TrackCount(), 5);
    EXPECT_LE(toc.TrackCount(), 20);
    EXPECT_EQ(toc.DiscStart(), 150u);
    // Limits in frames: 120 * 75 = 9000 and 360 * 75 = 27000.
    for (uint32_t t = 1; t <= static_cast<uint32_t>(toc.TrackCount()); ++t) {
      EXPECT_GE(toc.TrackLength(t), 120u * 75) << disc << "/" << t;
      EXPECT_LE(toc.TrackLength(t), 360u * 75) << disc << "/" << t;
    }
  }
}

TEST(DemoDiscTest, TracksAreAudibleQuietAndDistinct) {
  std::vector<std::vector<int16_t>> heard;
  for (int disc = 0; disc < platform::mci::kDemoDiscCount; ++disc) {
    auto source = platform::mci::MakeDemoDisc(disc);
    for (uint32_t track = 1; track <= 3; ++track) heard.push_back(OneSecondOf(*source, track));
  }
  for (size_t i = 0; i < heard.size(); ++i) {
    EXPECT_GT(Rms(heard[i]), 500) << i;   // clearly audible
    EXPECT_LT(Rms(heard[i]), 8000) << i;  // but quiet
    // Compares each pair once, across tracks and discs. The absolute value makes an inverted copy
    // count as alike too.
    for (size_t j = 0; j < i; ++j)
      EXPECT_LT(std::abs(Correlation(heard[i], heard[j])), 0.9) << i << " vs " << j;
  }
}

TEST(DemoDiscTest, TracksFadeInFromSilence) {
  auto source = platform::mci::MakeDemoDisc(0);
  std::vector<int16_t> start(2);
  // Reads just the first sample pair of track 2, where both channels must still be zero.
  source->ReadSamples(uint64_t{source->Toc().TrackStart(2)} * 588, 1, start.data());
  EXPECT_EQ(start, (std::vector<int16_t>{0, 0}));
}

class DemoChangerTest : public MciFixture {};

TEST_F(DemoChangerTest, WithoutDrivesTheChangerPlaysItsDiscsIntoTheOutput) {
  platform::profile::WritePrivateProfileString("Audio", "Output", "demo.wav", "system.ini");
  // The first four slots hold the demo discs; the two after them must report no disc.
  for (int slot = 0; slot < 6; ++slot) {
    MCIDEVICEID id = Open(slot);
    EXPECT_EQ(Status(id, MCI_STATUS_MEDIA_PRESENT).second, slot < 4 ? 1u : 0u) << slot;
  }
  MCIDEVICEID id = Open(2);
  ASSERT_EQ(Play(id, MCI_MAKE_MSF(0, 10, 0), MCI_MAKE_MSF(0, 11, 0)), 0u);
  // Longer than the one second asked for, so the play ends by itself.
  AdvanceSeconds(2);
  ASSERT_EQ(Mode(id), MCI_MODE_STOP);
  platform::mci::testing::Reset();  // closes the output
  std::string wav = ReadFile(Home() / "demo.wav");
  // A 44-byte header and 44100 pairs of 4 bytes, 176444 in all. The copy below relies on this: a
  // longer file would overrun the samples.
  ASSERT_EQ(wav.size(), 44 + 44100 * 4u);
  std::vector<int16_t> samples(44100 * 2);
  std::memcpy(samples.data(), wav.data() + 44, wav.size() - 44);
  EXPECT_GT(Rms(samples), 500);
}

}  // namespace
}  // namespace tarvik::testing
