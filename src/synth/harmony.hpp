/// Pitches and chords. A pitch counts semitones: C4 is 60, and A4, at 440 Hz, is 69.
#pragma once

#include <array>
#include <vector>

#include "synth/statement.hpp"

namespace zorvel::synth {

inline constexpr int octave = 12;

struct Chord {
  int root = 0;                    ///< Semitones above any C.
  std::array<int, 4> intervals{};  ///< Of root, third, fifth and seventh. A triad's seventh is its octave.

  /// The pitch of a degree (1 3 5 7, then 8 10 12 14, 15), with the root in the octave above `lowest`.
  int tone(int degree, int lowest) const;

  /// Every tone, folded into the octave above `lowest`, so that chords follow each other by small steps.
  std::vector<int> voicing(int lowest) const;
};

int read_pitch(Word word);    ///< "C4", "F#5", "Bb2".
int read_degree(Word word);   ///< One that Chord::tone() accepts.
Chord read_chord(Word word);  ///< "C", "F#m", "Bbmaj7".

}  // namespace zorvel::synth
