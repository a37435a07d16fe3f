/// A piece of music or a sound effect, ready to be played. docs/music.md describes the text it is read from.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "synth/instrument.hpp"

namespace zorvel {

/// Patterns, chords and repeats are all unrolled, so that playing is only a walk along `notes`.
struct Score {
  struct Note {
    double start = 0;     ///< Seconds.
    double duration = 0;  ///< Seconds.
    int pitch = 0;        ///< Semitones; A4 is 69.
    float velocity = 1;
    std::size_t instrument = 0;  ///< Index into `instruments`.
  };

  std::vector<synth::Instrument> instruments;
  std::vector<Note> notes;  ///< In order of start.
  double duration = 0;      ///< Seconds until the score repeats.
  float gain = 1;
  double echo_delay = 0.375;  ///< Seconds.
  float echo_feedback = 0.35f;
  float reverb_time = 1.8f;  ///< Seconds to fall by 60 dB.
};

/// Throws std::runtime_error, as in "line 7: unknown chord 'C9'", if the text is damaged or would unroll to
/// an absurd size.
Score parse_score(std::string_view text);

}  // namespace zorvel
