#include "synth/effects.hpp"

namespace zorvel::synth {
namespace {

/// Turns the stereo image a little. No energy is lost, and left and right soon differ.
Stereo rotate(Stereo sound) {
  return {0.8f * sound.left - 0.6f * sound.right, 0.6f * sound.left + 0.8f * sound.right};
}

}  // namespace

Stereo Echo::next(Stereo input) {
  const Stereo wet = damping_.low_pass(delay_.oldest());
  delay_.push({(input.left + input.right) / 2 + wet.right * feedback_, wet.left * feedback_});
  return wet;
}

// The lengths are far from any simple ratio, so that their repeats do not pile up into a pitch.
Reverb::Reverb(float time)
    : paths_{Path(0.0431f, time), Path(0.0587f, time), Path(0.0739f, time), Path(0.0971f, time)} {}

Stereo Reverb::diffuse(Stereo sound) {
  constexpr float gain = 0.62f;
  for (Delay& delay : diffusers_) {
    const Stereo delayed = delay.oldest();
    const Stereo stored = sound + delayed * gain;
    delay.push(stored);
    sound = delayed - stored * gain;
  }
  return sound;
}

Stereo Reverb::next(Stereo input) {
  const Stereo diffused = diffuse(rumble_.high_pass(input));
  Stereo sum;
  for (const Path& path : paths_) sum += path.delay.oldest();
  // Taking half the sum from each path mixes it into all the others without adding energy.
  for (Path& path : paths_) {
    const Stereo mixed = rotate(path.delay.oldest() - sum * 0.5f);
    path.delay.push(path.damping.low_pass(mixed * path.gain + diffused));
  }
  return sum * 0.25f;
}

float Ducker::next() {
  constexpr float glide = 0.01f;
  constexpr float floor = 1e-6f;  // Stays clear of denormal numbers.
  target_ = std::max(target_ * recovery_, floor);
  depth_ += (target_ - depth_) * glide;
  return depth_;
}

float soft_clip(float sample) {
  constexpr float knee = 0.55f;
  constexpr float headroom = 0.4f;
  const float excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + headroom * saturate(excess / headroom), sample);
}

}  // namespace zorvel::synth
