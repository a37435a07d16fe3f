/*
 * Turns the written names of notes, degrees and chords into semitone numbers, and chords into
 * pitches. The readers share read_note_name(), which hands back the unread rest of the word for an
 * octave or a chord suffix. A bad word ends in Word::fail().
 */
#include "synth/harmony.hpp"

namespace zorvel::synth {
namespace {

struct Quality {
  std::string_view suffix;
  std::array<int, 4> intervals;
};

constexpr Quality qualities[] = {
    {"", {0, 4, 7, 12}},    {"m", {0, 3, 7, 12}},    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7, 12}},
    {"dim", {0, 3, 6, 12}}, {"dim7", {0, 3, 6, 9}},  {"aug", {0, 4, 8, 12}},
};

constexpr int degrees_per_octave = 7;

/// The lowest pitch that has the same name as `pitch` and is not below `lowest`.
int fold(int pitch, int lowest) { return lowest + ((pitch - lowest) % octave + octave) % octave; }

/// Splits "F#m" into the semitones of F# above C, and "m".
std::pair<int, Word> read_note_name(Word word) {
  // The index of a letter is its semitone above C: D is at 2, F at 5, B at 11. The spaces stand
  // for the black keys.
  constexpr std::string_view keyboard = "C D EF G A B";
  const std::size_t key = word.text.empty() ? std::string_view::npos : keyboard.find(word.text.front());
  if (key == std::string_view::npos) word.fail("bad note name");
  word.text.remove_prefix(1);
  const int accidental = word.text.starts_with('#') - word.text.starts_with('b');
  if (accidental != 0) word.text.remove_prefix(1);
  return {static_cast<int>(key) + accidental, word};
}

}  // namespace

int Chord::tone(int degree, int lowest) const {
  // Degrees 1, 3, 5 and 7 give indices 0 to 3. Degree 10 gives 9 % 7 / 2 = 1, the third, and 9 / 7
  // = 1 octave on top.
  const auto third = static_cast<std::size_t>((degree - 1) % degrees_per_octave / 2);
  return fold(root, lowest) + intervals[third] + (degree - 1) / degrees_per_octave * octave;
}

std::vector<int> Chord::voicing(int lowest) const {
  std::vector<int> pitches;
  for (const int interval : intervals) {
    // An interval of 12 would fold onto the root again, so a triad gives three pitches. They are
    // not sorted: C major from 55 gives 60, 64, 55.
    if (interval < octave) pitches.push_back(fold(root + interval, lowest));
  }
  return pitches;
}

int read_pitch(Word word) {
  const auto [semitones, rest] = read_note_name(word);
  if (rest.text.empty()) word.fail("no octave in");
  return semitones + (rest.integer(0, 8) + 1) * octave;
}

int read_degree(Word word) {
  const int degree = word.integer(1, 15);
  // Degree 9 leaves 8 % 7 = 1, which is odd and falls between two chord tones.
  if ((degree - 1) % degrees_per_octave % 2 != 0) word.fail("not a chord tone");
  return degree;
}

Chord read_chord(Word word) {
  const auto [root, rest] = read_note_name(word);
  for (const Quality& quality : qualities) {
    if (quality.suffix == rest.text) return {root, quality.intervals};
  }
  word.fail("unknown chord");
}

}  // namespace zorvel::synth
