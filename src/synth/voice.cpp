/*
 * Makes the sound of one note, a frame for each call to Voice::next. Every 16 frames modulate sets
 * the oscillators' steps, the FM depth and the low-pass filter, which hold in between. Each frame
 * goes from the sources through drive, low-pass and high-pass to the gain and envelope. `age_`
 * counts the frames and decides both when to modulate and when the note is let go.
 */
#include "synth/voice.hpp"

namespace zorvel::synth {
namespace {

/// Sweeps need exp() and tan(), and sound no smoother for being worked out more often than this.
constexpr int frames_per_modulation = 16;
constexpr float vibrato_hertz = 5.5f;
constexpr float vibrato_onset = 0.35f;  // Seconds.
constexpr float highest_step = 0.45f;   // Just short of half the sample rate.

float step_of(float pitch) {
  return std::min(440.0f / sample_rate * std::exp2((pitch - 69) / 12), highest_step);
}

/// Equal power anywhere, and unity in the centre.
Stereo panning(float pan) { return {std::sqrt(1 - pan), std::sqrt(1 + pan)}; }

}  // namespace

// Attack is a straight line: 0.003 s gives steps of 1 / (0.003 * 44100) = 0.0076, so 133 frames.
// Decay and release are factors applied every frame.
Envelope::Envelope(const Instrument& instrument)
    : attack_(1 / (instrument.attack * sample_rate)),
      decay_(falloff_per_frame(instrument.decay)),
      sustain_(instrument.sustain),
      release_(falloff_per_frame(instrument.release)) {}

float Envelope::next(bool held) {
  // Letting go during the attack falls from the level reached, without a jump.
  if (!held) {
    rising_ = false;
    level_ *= release_;
  } else if (rising_) {
    level_ = std::min(level_ + attack_, 1.0f);
    rising_ = level_ < 1;
  } else {
    level_ = sustain_ + (level_ - sustain_) * decay_;
  }
  return level_;
}

// A note of 0.5 s with a gate of 0.9 is held for 19845 frames. The noise is seeded by start and
// instrument, so a note gets the same noise each time the score comes round.
Voice::Voice(const Instrument& instrument, const Score::Note& note)
    : instrument_(instrument),
      pitch_(static_cast<float>(note.pitch) + instrument.shift),
      held_frames_(to_frames(note.duration * instrument.gate)),
      gain_(panning(instrument.pan) * (instrument.gain * note.velocity)),
      noise_(static_cast<std::uint32_t>(to_frames(note.start)) + static_cast<std::uint32_t>(note.instrument)),
      low_pass_(instrument.cutoff, instrument.resonance),
      high_pass_(instrument.highpass),
      envelope_(instrument) {}

Stereo Voice::next() {
  // Age 0 counts too, so the steps are set before the first frame is made.
  if (age_ % frames_per_modulation == 0) modulate();
  Stereo sound = sources();
  if (instrument_.drive > 0) {
    sound = sound * (1 + instrument_.drive);
    sound = {saturate(sound.left), saturate(sound.right)};
  }
  sound = high_pass_.high_pass(low_pass_.low_pass(sound));
  return sound * gain_ * envelope_.next(age_++ < held_frames_);
}

void Voice::modulate() {
  const float time = static_cast<float>(age_) / sample_rate;
  const float vibrato = sine(wrap(time * vibrato_hertz)) * std::min(time / vibrato_onset, 1.0f);
  const float sweep = falloff(time, instrument_.sweep_time);
  // Cents over 100 are semitones. A sweep of 12 starts an octave up and has 0.012 left after
  // `sweep_time`.
  const float pitch = pitch_ + instrument_.sweep * sweep + instrument_.vibrato / 100 * vibrato;
  centre_.step = step_of(pitch);
  if (instrument_.detune > 0) {
    flat_.step = step_of(pitch - instrument_.detune / 100);
    sharp_.step = step_of(pitch + instrument_.detune / 100);
  }
  if (instrument_.fm > 0) {
    modulator_.step = centre_.step * instrument_.fm_ratio;
    fm_depth_ = instrument_.fm * falloff(time, instrument_.fm_time);
  }
  if (instrument_.open != 0) {
    low_pass_.tune(instrument_.cutoff * std::exp2(instrument_.open * falloff(time, instrument_.open_time)));
  }
}

// Moves the oscillator on, so it must be called just once a frame for each.
float Voice::wave(Oscillator& oscillator, float phase_offset) const {
  oscillator.advance();
  const float phase = wrap(oscillator.phase + phase_offset);
  switch (instrument_.wave) {
    case Wave::triangle:
      return triangle(phase);
    case Wave::saw:
      return saw(phase, oscillator.step);
    case Wave::pulse:
      return pulse(phase, oscillator.step, instrument_.width);
    case Wave::sine:
      break;
  }
  return sine(phase);
}

Stereo Voice::sources() {
  modulator_.advance();
  const float phase_offset = fm_depth_ * sine(modulator_.phase);
  const float centre = wave(centre_, phase_offset);
  Stereo tone{centre, centre};
  if (instrument_.detune > 0) {
    tone = tone * 0.8f + Stereo{wave(flat_, phase_offset), wave(sharp_, phase_offset)} * 0.55f;
  }
  // Uses the centre phase that wave has just advanced, but without the FM offset, so the sub stays
  // a plain sine.
  const float plain = instrument_.sub * sine(centre_.phase) + instrument_.noise * noise_.next();
  return tone * instrument_.tone + Stereo{plain, plain};
}

}  // namespace zorvel::synth
