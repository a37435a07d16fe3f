/// Ways to measure what a synthesiser plays.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "synth/synthesiser.hpp"

namespace zorvel {

using Samples = std::vector<std::int16_t>;
using SampleView = std::span<const std::int16_t>;
using synth::samples_in;

inline Samples play(const Score& score, double seconds) {
  Samples samples(samples_in(seconds));
  Synthesiser(score).render(samples);
  return samples;
}

inline SampleView between(SampleView sound, double from, double to) {
  return sound.first(samples_in(to)).subspan(samples_in(from));
}

/// As a share of full scale.
inline double peak(SampleView sound) {
  int highest = 0;
  for (const int sample : sound) highest = std::max(highest, std::abs(sample));
  return highest / 32768.0;
}

/// Root mean square, in decibels from full scale.
inline double loudness(SampleView sound) {
  double energy = 0;
  for (const double sample : sound) energy += sample * sample;
  return 20 * std::log10(std::sqrt(energy / static_cast<double>(sound.size())) / 32768);
}

}  // namespace zorvel
