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

bool SynthesisedDisc::ReadSamples(uint64_t first, size_t count, int16_t* out) {
  const Chord& chord = kChords[static_cast<size_t>(voicing_) % kChords.size()];
  const double fadeSamples = kFadeSeconds * kSampleRate;
  for (size_t i = 0; i < count; ++i) {
    uint64_t sample = first + i;
    uint32_t frame = static_cast<uint32_t>(sample / kSamplesPerFrame);
    double left = 0, right = 0;
    if (frame >= toc_.DiscStart() && frame < toc_.leadOut) {
      uint32_t track = toc_.TrackAt(frame);
      int index = static_cast<int>(track - toc_.firstTrack);
      double root = kRoots[static_cast<size_t>(index * 3 + voicing_) % kRoots.size()];
      double local = static_cast<double>(sample - uint64_t{toc_.TrackStart(track)} * kSamplesPerFrame);
      double length = static_cast<double>(toc_.TrackLength(track)) * kSamplesPerFrame;
      double edge = std::min({1.0, local / fadeSamples, (length - local) / fadeSamples});
      double envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, edge));
      double t = static_cast<double>(sample) / kSampleRate;
      for (int v = 0; v < chord.voices; ++v) {
        double tone = std::sin(2 * std::numbers::pi * root * chord.ratios[v] * t);
        // Spread the voices a little across the stereo image.
        double pan = 0.5 + 0.3 * ((v % 2) ? 1 : -1) * (v ? 1 : 0);
        left += tone * (1 - pan);
        right += tone * pan;
      }
      double gain = envelope * kPeak * 2 / chord.voices;
      left *= gain;
      right *= gain;
    }
    out[2 * i] = static_cast<int16_t>(std::lround(left));
    out[2 * i + 1] = static_cast<int16_t>(std::lround(right));
  }
  return true;
}

}  // namespace platform::mci
