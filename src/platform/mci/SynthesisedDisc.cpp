// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mci/SynthesisedDisc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::mci {
namespace {

// Roots from a pentatonic scale, so any two tracks in a row sound well together.
constexpr std::array<double, 10> kRoots = {220.00, 246.94, 277.18, 329.63, 369.99,
                                           440.00, 493.88, 554.37, 659.26, 739.99};
// Chords as frequency ratios in just intonation: major, open fifth, minor seventh, suspended.
struct Chord {
  std::array<double, 4> ratios;
  int voices;
};
constexpr std::array<Chord, 4> kChords = {{{{1.0, 1.25, 1.5, 0}, 3},
                                           {{1.0, 1.5, 2.0, 0}, 3},
                                           {{1.0, 1.2, 1.5, 1.8}, 4},
                                           {{1.0, 4.0 / 3.0, 1.5, 0}, 3}}};
constexpr double kPeak = 0.12 * 32767;  // about -18 dB below full scale: quiet
constexpr double kFadeSeconds = 0.8;

}  // namespace

SynthesisedDisc::SynthesisedDisc(DiscToc toc, int voicing) : toc_(std::move(toc)), voicing_(voicing) {}

// The stretch [first, first + count) is made track by track. Within a track each voice is a
// phasor turned by a fixed rotation per sample, started from its exact phase at the stretch's
// first sample: two multiplications a sample instead of a sine, so a playing demo disc costs
// next to nothing. The fades are the only place that still needs a cosine.
bool SynthesisedDisc::ReadSamples(uint64_t first, size_t count, int16_t* out) {
  const Chord& chord = kChords[static_cast<size_t>(voicing_) % kChords.size()];
  const double fadeSamples = kFadeSeconds * kSampleRate;
  std::fill(out, out + 2 * count, int16_t{0});
  const uint64_t discFirst = uint64_t{toc_.DiscStart()} * kSamplesPerFrame;
  const uint64_t discEnd = uint64_t{toc_.leadOut} * kSamplesPerFrame;
  size_t i = 0;
  while (i < count) {
    uint64_t sample = first + i;
    if (sample < discFirst) {
      i += static_cast<size_t>(std::min<uint64_t>(discFirst - sample, count - i));
      continue;
    }
    if (sample >= discEnd) break;
    uint32_t track = toc_.TrackAt(static_cast<uint32_t>(sample / kSamplesPerFrame));
    const uint64_t trackFirst = uint64_t{toc_.TrackStart(track)} * kSamplesPerFrame;
    const double length = static_cast<double>(toc_.TrackLength(track)) * kSamplesPerFrame;
    const uint64_t trackEnd = trackFirst + static_cast<uint64_t>(length);
    if (trackEnd <= sample) break;  // a table whose tracks do not cover the disc: silence
    const size_t run = static_cast<size_t>(std::min<uint64_t>(trackEnd - sample, count - i));
    const int index = static_cast<int>(track - toc_.firstTrack);
    const double root = kRoots[static_cast<size_t>(index * 3 + voicing_) % kRoots.size()];

    std::array<double, 4> re{}, im{}, stepRe{}, stepIm{}, panLeft{}, panRight{};
    const double t0 = static_cast<double>(sample) / kSampleRate;
    for (int v = 0; v < chord.voices; ++v) {
      const double omega = 2 * std::numbers::pi * root * chord.ratios[v];
      const double phase = std::fmod(omega * t0, 2 * std::numbers::pi);
      re[v] = std::cos(phase);
      im[v] = std::sin(phase);
      stepRe[v] = std::cos(omega / kSampleRate);
      stepIm[v] = std::sin(omega / kSampleRate);
      // Spread the voices a little across the stereo image.
      const double pan = 0.5 + 0.3 * ((v % 2) ? 1 : -1) * (v ? 1 : 0);
      panLeft[v] = 1 - pan;
      panRight[v] = pan;
    }
    const double gainFull = kPeak * 2 / chord.voices;
    for (size_t k = 0; k < run; ++k) {
      const double local = static_cast<double>(sample + k - trackFirst);
      const double edge = std::min({1.0, local / fadeSamples, (length - local) / fadeSamples});
      const double envelope =
          edge >= 1.0 ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, edge));
      double left = 0, right = 0;
      for (int v = 0; v < chord.voices; ++v) {
        left += im[v] * panLeft[v];
        right += im[v] * panRight[v];
        const double nextRe = re[v] * stepRe[v] - im[v] * stepIm[v];
        im[v] = re[v] * stepIm[v] + im[v] * stepRe[v];
        re[v] = nextRe;
      }
      const double gain = envelope * gainFull;
      out[2 * (i + k)] = static_cast<int16_t>(std::lround(left * gain));
      out[2 * (i + k) + 1] = static_cast<int16_t>(std::lround(right * gain));
    }
    i += run;
  }
  return true;
}

}  // namespace platform::mci
