/*
 * Turns the rest of one statement into events timed in steps, or into a list of chords.
 * read_phrase walks the words and checks bar lines, while add_note or add_hits places each event
 * at phrase.length and then moves that on, so the running length is also the place of the next
 * event. Chords and transposition come in only when a section is played.
 */
#include "synth/pattern.hpp"

namespace zorvel::synth {
namespace {

constexpr int longest_note = 8 * steps_per_bar;
constexpr float soft_velocity = 0.45f;

Event read_event(Word word) {
  if (word.text == "*") return {.kind = Event::Kind::chord};
  if (word.text.find_first_of("0123456789") == 0) {
    return {.kind = Event::Kind::degree, .value = read_degree(word)};
  }
  return {.kind = Event::Kind::pitch, .value = read_pitch(word)};
}

/// Adds a note or a rest. A length, once written, holds until the next one.
void add_note(Phrase& phrase, Word word, int& length) {
  // In "E5:3 G5 .:2 1:4" the events fall on steps 0, 3 and 8 with lengths 3, 3 and 4, and the
  // phrase ends at 12: G5 inherits the 3, and the rest only moves the length on.
  const auto [name, written_length] = word.split(':');
  if (written_length) length = written_length->integer(1, longest_note);
  if (name.text != ".") {
    Event& event = phrase.events.emplace_back(read_event(name));
    event.step = phrase.length;
    event.length = length;
  }
  phrase.length += length;
}

void add_hits(Phrase& phrase, Word word) {
  for (const char mark : word.text) {
    switch (mark) {
      case 'x':
        phrase.events.push_back({.step = phrase.length});
        break;
      case 'o':
        phrase.events.push_back({.step = phrase.length, .velocity = soft_velocity});
        break;
      case '.':
        break;
      default:
        word.fail("bad hits");
    }
    ++phrase.length;
  }
}

template <typename AddWord>
Phrase read_phrase(Statement& statement, std::size_t instrument, AddWord add_word) {
  Phrase phrase;
  phrase.instrument = instrument;
  while (!statement.finished()) {
    const Word word = statement.take();
    if (word.text != "|") {
      add_word(phrase, word);
    } else if (phrase.length % steps_per_bar != 0) {
      word.fail("the bar does not end at");
    }
  }
  // Rests alone are refused, so a phrase that gets through is at least one step long and can be
  // divided by.
  if (phrase.events.empty()) statement.keyword().fail("nothing to play in");
  return phrase;
}

}  // namespace

Phrase read_notes(Statement& statement, std::size_t instrument) {
  int length = 1;
  return read_phrase(statement, instrument,
                     [&](Phrase& phrase, Word word) { add_note(phrase, word, length); });
}

Phrase read_hits(Statement& statement, std::size_t instrument) {
  return read_phrase(statement, instrument, add_hits);
}

Progression read_progression(Statement& statement) {
  Progression progression;
  do {
    const auto [first, second] = statement.take().split(',');
    progression.push_back(read_chord(first));
    // "Am F C,G" becomes Am Am F F C G.
    progression.push_back(read_chord(second.value_or(first)));
  } while (!statement.finished());
  return progression;
}

}  // namespace zorvel::synth
