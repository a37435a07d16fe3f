/// What a note sounds like. One recipe serves for leads, pads, bells and drums alike.
#pragma once

#include <string_view>

#include "synth/statement.hpp"

namespace zorvel::synth {

enum class Wave { sine, triangle, saw, pulse };

/// Times are in seconds, and a falling time is how long it takes to fall by 60 dB.
struct Instrument {
  // Sources.
  Wave wave = Wave::sine;
  float tone = 1;      ///< Level of the wave.
  float width = 0.5f;  ///< Of the pulse.
  float detune = 0;    ///< Cents. Adds a flat copy of the wave on the left and a sharp one on the right.
  float sub = 0;       ///< Level of a plain sine at the same pitch, which gives a bass its weight.
  float noise = 0;     ///< Level of white noise.
  float fm = 0;        ///< How far, in cycles, a hidden sine pushes the wave's phase.
  float fm_ratio = 1;  ///< That sine's frequency over the note's: whole is mellow, fractional is metallic.
  float fm_time = 1;   ///< Falling time of `fm`.

  // Pitch.
  int base = 60;            ///< The pitch of drum hits, and the lowest for chords and their tones.
  float shift = 0;          ///< Semitones added to every note.
  float sweep = 0;          ///< Semitones away from its pitch that a note starts.
  float sweep_time = 0.1f;  ///< Falling time of `sweep`.
  float vibrato = 0;        ///< Cents. It fades in, so only long notes waver.

  // Loudness.
  float attack = 0.003f;
  float decay = 1;
  float sustain = 1;
  float release = 0.1f;
  float gate = 0.9f;  ///< The share of its written length that a note is held.

  // Colour.
  float drive = 0;       ///< Saturation ahead of the filters.
  float cutoff = 18000;  ///< Hz, of the low-pass filter at rest.
  float resonance = 0;
  float open = 0;       ///< Octaves above `cutoff` that the filter starts.
  float open_time = 1;  ///< Falling time of `open`.
  float highpass = 20;  ///< Hz.

  // Place in the mix.
  float gain = 0.2f;
  float pan = 0;     ///< -1 is left, 1 is right.
  float echo = 0;    ///< Share sent to the echo.
  float reverb = 0;  ///< Share sent to the reverb.
  float pump = 0;    ///< How hard each note pushes down the instruments that duck.
  float duck = 0;    ///< How far this one gives way.
};

/// Applies a setting such as "cutoff=800". The ranges allowed keep every filter stable.
void apply_setting(Instrument& instrument, Word setting);

/// The band that every score starts with, as score text.
std::string_view standard_instruments();

}  // namespace zorvel::synth
