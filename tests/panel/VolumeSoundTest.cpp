// SPDX-License-Identifier: GPL-3.0-or-later
// VOLUME, BALANCE and MUTE change what the sound output gets, channel by channel, from the
// next buffer on: the player plays a simulated disc into a WAV file, and the file is read.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/PlayerScenario.h"
#include "support/TestHome.h"

namespace tarvik::testing {
namespace {

constexpr Point kPlay{130, 86};
constexpr Point kVolumeDown{272, 100};
constexpr Point kBalanceLeft{276, 130};
constexpr Point kMute{100, 65};
constexpr int kSampleRate = 44100;
constexpr int kTicksPerSecond = 5;  // at the 200 ms tick

// The interleaved 16-bit samples of a WAV file's data chunk.
std::vector<int16_t> WavSamples(const std::string& bytes) {
  size_t at = 12;  // past "RIFF", the size and "WAVE"
  while (at + 8 <= bytes.size()) {
    uint32_t size = 0;
    std::memcpy(&size, bytes.data() + at + 4, 4);
    if (bytes.compare(at, 4, "data") == 0) {
      size = std::min<uint32_t>(size, static_cast<uint32_t>(bytes.size() - at - 8));
      std::vector<int16_t> samples(size / 2);
      std::memcpy(samples.data(), bytes.data() + at + 8, samples.size() * 2);
      return samples;
    }
    at += 8 + size + (size & 1);
  }
  return {};
}

struct Loudness {
  double left = 0;
  double right = 0;
};

// Root mean square of each channel over one second starting at `second`.
Loudness LoudnessAt(const std::vector<int16_t>& samples, double second) {
  size_t first = static_cast<size_t>(second * kSampleRate);
  double sums[2] = {0, 0};
  for (size_t i = first; i < first + kSampleRate; ++i)
    for (int channel = 0; channel < 2; ++channel) sums[channel] += std::pow(samples.at(2 * i + channel), 2);
  return {std::sqrt(sums[0] / kSampleRate), std::sqrt(sums[1] / kSampleRate)};
}

using VolumeSoundTest = PlayerScenario;

TEST_F(VolumeSoundTest, VolumeBalanceAndMuteReachTheSamples) {
  const auto wav = Home() / "heard.wav";
  WriteFile(Home() / "SYSTEM.INI", "[Audio]\nOutput=" + wav.string() + "\n");
  StartWithDisc({120});
  host.Tick();
  host.Click(kPlay);
  auto playSeconds = [&](int seconds) { host.Tick(seconds * kTicksPerSecond); };
  playSeconds(3);           // full volume: 0 s to 3 s
  host.Click(kVolumeDown);  // 255 to 245
  playSeconds(3);           // 3 s to 6 s
  while (state.balance > 0) host.Click(kBalanceLeft);
  playSeconds(3);  // 6 s to 9 s: the right channel at level 0
  host.Click(kMute);
  playSeconds(3);  // 9 s to 12 s
  host.Destroy();

  std::vector<int16_t> samples = WavSamples(ReadFile(wav));
  ASSERT_GE(samples.size(), size_t{2 * 11 * kSampleRate});
  Loudness full = LoudnessAt(samples, 1);
  Loudness lowered = LoudnessAt(samples, 4.5);
  Loudness leftOnly = LoudnessAt(samples, 7.5);
  Loudness muted = LoudnessAt(samples, 10.5);
  ASSERT_GT(full.left, 100);
  ASSERT_GT(full.right, 100);

  const double step = (245.0 * 256 + 255) / 65535;  // one step down from full
  EXPECT_NEAR(lowered.left / full.left, step, 0.01);
  EXPECT_NEAR(lowered.right / full.right, step, 0.01);
  EXPECT_NEAR(leftOnly.left / full.left, step, 0.01);
  EXPECT_EQ(leftOnly.right, 0);  // level 0 is silence
  EXPECT_EQ(muted.left, 0);
  EXPECT_EQ(muted.right, 0);
}

}  // namespace
}  // namespace tarvik::testing
