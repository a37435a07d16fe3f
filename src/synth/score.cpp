/*
 * Unrolls score text into a flat list of notes in seconds. Parser keeps instruments, chords and
 * phrases by name, and each play statement gathers some of them into a Section and writes its
 * notes at once, starting where the score so far ends. A statement can therefore use only what
 * stands above it, and a tempo or swing holds for the sections after it. The maps' keys are views,
 * so the text has to outlive the parser.
 */
#include "synth/score.hpp"

#include <algorithm>
#include <map>

#include "synth/pattern.hpp"

namespace zorvel::synth {
namespace {

constexpr double longest_score = 600;  // Seconds.
constexpr std::size_t most_notes = 50'000;
constexpr std::size_t most_phrases_at_once = 64;

/// One `play` statement: phrases that sound together, the shorter ones repeating to fill the longest.
struct Section {
  // The pointer leads into the parser's patterns, which stay unchanged while the section is
  // played. The instrument is kept apart from the phrase's own because "tune@bell" replaces it for
  // this section alone.
  struct Layer {
    const Phrase* phrase;
    std::size_t instrument;
    Word name;  ///< Of the pattern, to point at in a fault.
  };

  Word keyword;
  std::vector<Layer> layers{};
  const Progression* progression = nullptr;
  int transposition = 0;
  int repeats = 1;

  // In steps. Six chords take 6 * 8 = 48 steps, or three bars. A longer phrase stretches the
  // section, and chord_at then starts the chords again: step 50 gives 50 / 8 = 6, and 6 % 6 = 0 is
  // the first chord.
  int length() const {
    int steps = progression ? static_cast<int>(progression->size()) * steps_per_chord : 0;
    for (const Layer& layer : layers) steps = std::max(steps, layer.phrase->length);
    return steps;
  }

  Chord chord_at(int step) const {
    if (!progression) keyword.fail("no chords for the chord tones in");
    Chord chord = (*progression)[static_cast<std::size_t>(step / steps_per_chord) % progression->size()];
    chord.root += transposition;
    return chord;
  }

  /// Drums keep their pitch, and chords their register, whatever the transposition.
  std::vector<int> pitches(const Event& event, int step, int base) const {
    switch (event.kind) {
      case Event::Kind::pitch:
        return {event.value + transposition};
      case Event::Kind::degree:
        return {chord_at(step).tone(event.value, base)};
      case Event::Kind::chord:
        return chord_at(step).voicing(base);
      case Event::Kind::hit:
        break;
    }
    return {base};
  }
};

class Parser {
 public:
  void read(std::string_view text) {
    for (Statement& statement : read_statements(text)) {
      obey(statement);
      if (!statement.finished()) statement.take().fail("unexpected");
    }
  }

  // Uses the parser up, since the score is moved out. The sort is stable, so notes with the same
  // start stay in the order they were unrolled. The echo is worked out last, so the final tempo
  // counts wherever it was set: 3 steps at 120 are 3 * 0.125 = 0.375 s.
  Score finish() && {
    if (score_.notes.empty()) refuse_text("nothing is played");
    std::ranges::stable_sort(score_.notes, {}, &Score::Note::start);
    score_.echo_delay = echo_steps_ * step_time();
    return std::move(score_);
  }

 private:
  void obey(Statement& statement) {
    const std::string_view keyword = statement.keyword().text;
    if (keyword == "tempo") {
      tempo_ = statement.take().number(40, 400);
    } else if (keyword == "swing") {
      swing_ = statement.take().number(0, 0.5);
    } else if (keyword == "gain") {
      score_.gain = static_cast<float>(statement.take().number(0, 4));
    } else if (keyword == "echo") {
      echo_steps_ = statement.take().integer(1, 8);
      score_.echo_feedback = static_cast<float>(statement.take().number(0, 0.7));
    } else if (keyword == "reverb") {
      score_.reverb_time = static_cast<float>(statement.take().number(0.1, 8));
    } else if (keyword == "instrument") {
      define_instrument(statement);
    } else if (keyword == "chords") {
      define_progression(statement);
    } else if (keyword == "notes") {
      define_phrase(statement, read_notes);
    } else if (keyword == "hits") {
      define_phrase(statement, read_hits);
    } else if (keyword == "play") {
      play(read_section(statement));
    } else {
      statement.keyword().fail("unknown statement");
    }
  }

  std::size_t find_instrument(Word name) const {
    const auto found = instruments_.find(name.text);
    if (found == instruments_.end()) name.fail("unknown instrument");
    return found->second;
  }

  /// Naming an instrument that exists adjusts it, which is how a score tunes the standard ones.
  void define_instrument(Statement& statement) {
    const auto [entry, is_new] = instruments_.try_emplace(statement.take().text, score_.instruments.size());
    if (is_new) score_.instruments.emplace_back();
    // Taken only after emplace_back, which may move the instruments. Notes hold an index, so a
    // setting changed after a play statement also alters the sound of notes already written, but
    // not the pitches they took from `base`.
    Instrument& instrument = score_.instruments[entry->second];
    while (!statement.finished()) {
      const Word setting = statement.take();
      if (const auto [name, model] = setting.split('='); name.text == "like" && model) {
        // Replaces the whole recipe with the model as it stands now, so settings written before
        // "like" are lost.
        instrument = score_.instruments[find_instrument(*model)];
      } else {
        apply_setting(instrument, setting);
      }
    }
  }

  void define_progression(Statement& statement) {
    const Word name = statement.take();
    // Chords and patterns share one set of names because read_section looks a word up in both.
    if (progressions_.contains(name.text) || patterns_.contains(name.text))
      name.fail("second use of the name");
    progressions_[name.text] = read_progression(statement);
  }

  /// Phrases given the same name stack into one pattern, as the drums of a beat do.
  void define_phrase(Statement& statement, Phrase (*read_phrase)(Statement&, std::size_t)) {
    const Word name = statement.take();
    if (progressions_.contains(name.text)) name.fail("second use of the name");
    const std::size_t instrument = find_instrument(statement.take());
    patterns_[name.text].push_back(read_phrase(statement, instrument));
  }

  Section read_section(Statement& statement) const {
    Section section{.keyword = statement.keyword()};
    do {
      const Word word = statement.take();
      // The sign is cut off because from_chars refuses a '+'. A word taken from a statement is
      // never empty, so substr(1) stays in range even where nothing needs cutting.
      const Word rest{word.text.substr(1), word.line};
      if (word.text.starts_with('*')) {
        section.repeats = rest.integer(1, 64);
      } else if (word.text.starts_with('+') || word.text.starts_with('-')) {
        section.transposition = rest.integer(0, 2 * octave) * (word.text.starts_with('-') ? -1 : 1);
      } else if (const auto found = progressions_.find(word.text); found != progressions_.end()) {
        if (section.progression) word.fail("second set of chords");
        section.progression = &found->second;
      } else {
        add_pattern(section, word);
      }
    } while (!statement.finished());
    return section;
  }

  /// "tune" is played as written, and "tune@bell" by the bell instead.
  void add_pattern(Section& section, Word word) const {
    const auto [name, stand_in] = word.split('@');
    const auto found = patterns_.find(name.text);
    if (found == patterns_.end()) name.fail("unknown pattern");
    for (const Phrase& phrase : found->second) {
      section.layers.push_back({&phrase, stand_in ? find_instrument(*stand_in) : phrase.instrument, name});
    }
    if (section.layers.size() > most_phrases_at_once) name.fail("too many phrases at once with");
  }

  void play(const Section& section) {
    const int length = section.length();
    for (int pass = 0; pass < section.repeats; ++pass) {
      const double end = score_.duration + length * step_time();
      if (end > longest_score) section.keyword.fail("the score grows too long at");
      for (const Section::Layer& layer : section.layers) {
        // A phrase of 16 steps fills 48 three times; one of 32 is refused.
        if (length % layer.phrase->length != 0) layer.name.fail("the section is not filled evenly by");
        for (int step = 0; step < length; step += layer.phrase->length) play_phrase(section, layer, step);
      }
      // Moved on only after every layer is in, since time_of counts from it.
      score_.duration = end;
    }
  }

  void play_phrase(const Section& section, const Section::Layer& layer, int first_step) {
    const int base = score_.instruments[layer.instrument].base;
    for (const Event& event : layer.phrase->events) {
      const int step = first_step + event.step;
      const double start = time_of(step);
      // The difference of two swung times: with a swing of 0.5, a one-step note lasts 1.5 steps on
      // an even step and 0.5 on an odd one.
      const double duration = time_of(step + event.length) - start;
      for (const int pitch : section.pitches(event, step, base)) {
        score_.notes.push_back({start, duration, pitch, event.velocity, layer.instrument});
      }
      // Checked after each event, so the list is at most one event's notes over the limit when it
      // stops.
      if (score_.notes.size() > most_notes) layer.name.fail("too many notes with");
    }
  }

  double step_time() const { return 60 / tempo_ / steps_per_beat; }

  /// When a step of the section being played falls. Swing makes every second step late.
  double time_of(int step) const { return score_.duration + (step + step % 2 * swing_) * step_time(); }

  Score score_;
  double tempo_ = 120;
  double swing_ = 0;
  int echo_steps_ = 3;
  std::map<std::string_view, std::size_t> instruments_;
  std::map<std::string_view, Progression> progressions_;
  std::map<std::string_view, std::vector<Phrase>> patterns_;
};

}  // namespace
}  // namespace zorvel::synth

namespace zorvel {

Score parse_score(std::string_view text) {
  synth::Parser parser;
  // The standard band goes first, into the same parser, so that the score can adjust its
  // instruments or copy them with "like".
  parser.read(synth::standard_instruments());
  parser.read(text);
  return std::move(parser).finish();
}

}  // namespace zorvel
