/// The effects that all voices share. They allocate only when they are made, and return only the wet signal.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "synth/signal.hpp"

namespace zorvel::synth {

/// Gives back each frame `seconds` after it was pushed.
class Delay {
 public:
  explicit Delay(double seconds) : frames_(static_cast<std::size_t>(std::max(to_frames(seconds), 1))) {}

  Stereo oldest() const { return frames_[position_]; }

  /// Takes the place of the oldest frame.
  void push(Stereo frame) {
    frames_[position_] = frame;
    if (++position_ == frames_.size()) position_ = 0;
  }

 private:
  std::vector<Stereo> frames_;
  std::size_t position_ = 0;
};

/// Repeats that bounce from side to side, each duller than the last.
class Echo {
 public:
  Echo(double delay, float feedback) : delay_(delay), feedback_(feedback) {}

  Stereo next(Stereo input);

 private:
  Delay delay_;
  float feedback_;
  Filter damping_{3500};
};

/// Four delays that feed each other, behind all-pass stages that smear each attack.
class Reverb {
 public:
  /// `time` is the seconds it takes to fall by 60 dB.
  explicit Reverb(float time);

  Stereo next(Stereo input);

 private:
  struct Path {
    Path(float seconds, float time) : delay(seconds), gain(falloff(seconds, time)) {}

    Delay delay;
    float gain;
    Filter damping{6000};
  };

  Stereo diffuse(Stereo sound);

  Filter rumble_{250};
  std::array<Delay, 3> diffusers_{Delay(0.0047), Delay(0.0083), Delay(0.0131)};
  std::array<Path, 4> paths_;
};

/// Follows the kick, so that other instruments can make room for it.
class Ducker {
 public:
  void trigger(float depth) { target_ = std::max(target_, depth); }

  /// How far down, from 0 to 1. It glides there, since a jump would click.
  float next();

 private:
  float recovery_ = falloff_per_frame(0.7f);
  float target_ = 0;
  float depth_ = 0;
};

/// Leaves most of the range untouched and rounds off the peaks, always short of full scale.
float soft_clip(float sample);

}  // namespace zorvel::synth
