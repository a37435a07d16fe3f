/// One note while it sounds: sources, then drive, filters, envelope and panning.
#pragma once

#include "synth/instrument.hpp"
#include "synth/score.hpp"
#include "synth/signal.hpp"

namespace zorvel::synth {

/// A straight attack, then exponential decay and release.
class Envelope {
 public:
  explicit Envelope(const Instrument& instrument);

  float next(bool held);
  float level() const { return level_; }
  bool finished() const { return !rising_ && level_ < 1e-4f; }

 private:
  float attack_;  ///< Added to the level each frame until it reaches 1.
  float decay_;   ///< The factor each frame that brings it toward `sustain_` while the note is held,
  float sustain_;
  float release_;  ///< and the one that brings it toward silence once it is let go.
  float level_ = 0;
  bool rising_ = true;
};

class Voice {
 public:
  Voice(const Instrument& instrument, const Score::Note& note);

  Stereo next();

  const Instrument& instrument() const { return instrument_; }
  bool finished() const { return envelope_.finished(); }

  /// How much it would be missed if it were cut off now. A note still held counts in full.
  float prominence() const { return age_ < held_frames_ ? 1 : envelope_.level(); }

 private:
  struct Oscillator {
    float phase = 0;
    float step = 0;

    void advance() { phase = wrap(phase + step); }
  };

  void modulate();
  float wave(Oscillator& oscillator, float phase_offset) const;
  Stereo sources();

  Instrument instrument_;
  float pitch_;
  int held_frames_;
  int age_ = 0;
  Stereo gain_;
  Oscillator centre_, modulator_;
  Oscillator flat_{.phase = 0.27f}, sharp_{.phase = 0.61f};  // Apart, or every note would start with a spike.
  float fm_depth_ = 0;
  Noise noise_;
  Filter low_pass_, high_pass_;
  Envelope envelope_;
};

}  // namespace zorvel::synth
