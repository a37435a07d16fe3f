/// The small parts that voices and effects are wired from. Most run once a frame, hence all inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>

namespace zorvel {

/// Frames a second. A frame is a left and a right sample.
inline constexpr int sample_rate = 44100;
inline constexpr std::size_t channels = 2;

}  // namespace zorvel

namespace zorvel::synth {

struct Stereo {
  float left = 0, right = 0;

  Stereo operator+(Stereo other) const { return {left + other.left, right + other.right}; }
  Stereo operator-(Stereo other) const { return {left - other.left, right - other.right}; }
  Stereo operator*(Stereo other) const { return {left * other.left, right * other.right}; }
  Stereo operator*(float gain) const { return {left * gain, right * gain}; }
  Stereo& operator+=(Stereo other) { return *this = *this + other; }
};

inline int to_frames(double seconds) { return static_cast<int>(std::lround(seconds * sample_rate)); }

/// Left and right samples, one after the other, in so many seconds.
inline std::size_t samples_in(double seconds) {
  return channels * static_cast<std::size_t>(to_frames(seconds));
}

/// What is left after `elapsed` seconds of something that falls by 60 dB in `time`.
inline float falloff(float elapsed, float time) { return std::exp(-6.908f * elapsed / time); }

/// The factor that, applied every frame, makes that fall.
inline float falloff_per_frame(float time) { return falloff(1.0f / sample_rate, time); }

/// The fractional part, from 0 up to 1.
inline float wrap(float phase) {
  const float fraction = phase - static_cast<float>(static_cast<int>(phase));
  return fraction < 0 ? fraction + 1 : fraction;
}

/// Like tanh, but cheaper, and it reaches 1 exactly.
inline float saturate(float x) {
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27 + x * x) / (27 + 9 * x * x);
}

// Waves take a phase from 0 to 1 and, if they have edges, its step per frame.

/// A parabola bent to within 0.1% of the sine.
inline float sine(float phase) {
  const float x = 1 - 2 * phase;
  const float parabola = 4 * x * (1 - std::abs(x));
  return parabola * (0.775f + 0.225f * std::abs(parabola));
}

inline float triangle(float phase) { return 1 - 4 * std::abs(wrap(phase + 0.25f) - 0.5f); }

/// Its edge is rounded over two frames (polyBLEP); a sharp one would alias into tones out of tune.
/// It falls rather than rises, so that a sine of the same phase adds to it instead of cancelling.
inline float saw(float phase, float step) {
  const float ramp = 1 - 2 * phase;
  if (phase < step) return ramp - (1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return ramp + (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
  return ramp;
}

/// The difference of two saws, which has no offset at any width.
inline float pulse(float phase, float step, float width) {
  return saw(phase, step) - saw(wrap(phase + 1 - width), step);
}

/// White noise from -1 to 1, the same for the same seed.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u | 1u) {}

  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(static_cast<std::int32_t>(state_)) * 0x1p-31f;
  }

 private:
  std::uint32_t state_;
};

/// A two-pole state-variable filter, in the trapezoidal form that stays stable while it is swept.
class Filter {
 public:
  explicit Filter(float hertz, float resonance = 0)
      : damping_(std::numbers::sqrt2_v<float> * (1 - resonance)) {
    tune(hertz);
  }

  void tune(float hertz) {
    slope_ = std::tan(std::numbers::pi_v<float> * std::clamp(hertz, 10.0f, 18000.0f) / sample_rate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
  }

  Stereo low_pass(Stereo input) { return run(input).low; }
  Stereo high_pass(Stereo input) { return run(input).high; }

 private:
  struct Outputs {
    Stereo low, high;
  };

  Outputs run(Stereo input) {
    // Without a trace of signal, silence would decay into denormal numbers, which are very slow.
    trace_ = 1e-12f - trace_;
    const Stereo high = (input + Stereo{trace_, trace_} - band_ * (slope_ + damping_) - low_) * scale_;
    const Stereo band = band_ + high * slope_;
    const Stereo low = low_ + band * slope_;
    band_ = band + high * slope_;
    low_ = low + band * slope_;
    return {low, high};
  }

  float damping_;
  float slope_ = 0;
  float scale_ = 0;
  float trace_ = 0;
  Stereo band_, low_;
};

}  // namespace zorvel::synth
