/// The building blocks of an arrangement, as they are written: timed in steps, and not yet tied to a chord.
#pragma once

#include <cstddef>
#include <vector>

#include "synth/harmony.hpp"
#include "synth/statement.hpp"

namespace zorvel::synth {

inline constexpr int steps_per_beat = 4;
inline constexpr int steps_per_bar = 16;
inline constexpr int steps_per_chord = steps_per_bar / 2;  ///< A bar holds one chord or two.

struct Event {
  enum class Kind { pitch, degree, chord, hit };

  Kind kind = Kind::hit;
  int value = 0;  ///< The pitch or the degree.
  int step = 0;
  int length = 1;
  float velocity = 1;
};

/// What one instrument plays. It has at least one event.
struct Phrase {
  std::size_t instrument = 0;
  std::vector<Event> events;
  int length = 0;
};

/// A chord for each half bar, so that a long progression costs no more than its text.
using Progression = std::vector<Chord>;

// Each of these reads what is left of the statement.
Phrase read_notes(Statement& statement, std::size_t instrument);  ///< "E5:3 G5 .:2 1:4 * | ..."
Phrase read_hits(Statement& statement, std::size_t instrument);   ///< "x... o.x. ..."
Progression read_progression(Statement& statement);               ///< "Am F C,G"

}  // namespace zorvel::synth
