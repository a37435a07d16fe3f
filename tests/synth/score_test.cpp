/*
 * Feeds short score texts to parse_score and checks the notes, timing, instruments and error
 * messages that come back. No sound is rendered. The tests of valid scores read one field across
 * all notes with a helper, so an expected list fixes both the values and the order of the notes.
 * Most tempos are chosen to give round times: at tempo 60 a step, the unit of the written lengths,
 * lasts 0.25 seconds.
 */
#include "synth/score.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zorvel {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pointwise;
using testing::StrEq;
using testing::ThrowsMessage;

// The member pointer picks the field, and its type sets the type of the list, so one helper serves
// pitches, starts and durations. The values keep the order of score.notes.
template <typename Value>
std::vector<Value> each(const Score& score, Value Score::Note::*member) {
  std::vector<Value> values;
  for (const Score::Note& note : score.notes) values.push_back(note.*member);
  return values;
}

std::string repeated(std::string_view text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

TEST(Score, PitchesFollowNamesChordsAndTransposition) {
  // Cb4 is 59, a semitone under C4, and the lone # starts a comment that hides G4. Numbered tones
  // climb from the chord's root: 10 over G7 is the third an octave up, 71 + 12 = 83. A star plays
  // the whole chord, folded into the octave from base. With +3 the root of Am goes from 69 to 72
  // and folds to 60, while the 7 over G7 becomes 70 + 10 = 80, unfolded.
  const std::pair<std::string, std::vector<int>> cases[] = {
      {"A4:4 C#5 Bb3 Cb4 # G4\nplay n", {69, 73, 58, 59}},  {"A4:16\nplay n -3", {66}},
      {"1:4 3 10 1\nplay n turn", {69, 72, 83, 67}},  // The chord changes in the middle of the bar.
      {"*:8 *\nplay n turn", {69, 60, 64, 67, 71, 62, 65}}, {"*:8 7\nplay n turn +3", {60, 63, 67, 80}},
  };
  for (const auto& [text, pitches] : cases) {
    // The text goes on from the notes line, so what stands before its first line break still
    // belongs to the pattern.
    const Score score = parse_score("instrument i base=C4\nchords turn Am,G7\nnotes n i " + text);
    EXPECT_EQ(each(score, &Score::Note::pitch), pitches) << text;
  }
}

TEST(Score, LengthsHoldAcrossRestsAndContinuedLines) {
  // A length holds until the next one is given, for rests too: C4, the rest and D4 take 2 steps,
  // or 0.5 seconds, each. The indented line continues the pattern, and 2 + 2 + 2 + 10 = 16 steps
  // let the bar end at the '|'.
  const Score score = parse_score("tempo 60\r\nnotes n lead C4:2 . D4\r\n  E4:10 |\r\nplay n\r\n");
  EXPECT_THAT(each(score, &Score::Note::start), ElementsAre(0, 1, 1.5));
  EXPECT_THAT(each(score, &Score::Note::duration), ElementsAre(0.5, 0.5, 2.5));
}

TEST(Score, ShortPhrasesFillTheSectionAndSectionsFollowEachOther) {
  // The beat lasts 1 second and n lasts 2, so the beat plays twice to fill the section. The
  // section then runs twice, and the second play starts at 4. The transposition lifts C4 from 60
  // to 62 but leaves the hits at 24.
  const Score score = parse_score(
      "tempo 60\ninstrument kick base=C1\nhits beat kick x...\nnotes n lead .:2 C4:6\n"
      "play beat n +2 *2\nplay beat");
  EXPECT_THAT(each(score, &Score::Note::start), ElementsAre(0, 0.5, 1, 2, 2.5, 3, 4));
  EXPECT_THAT(each(score, &Score::Note::pitch), ElementsAre(24, 62, 24, 24, 62, 24, 24));
  EXPECT_EQ(score.duration, 5);
}

TEST(Score, SwingDelaysEverySecondStep) {
  // A swing of 0.2 delays by that share of a step, 0.2 * 0.25 = 0.05 seconds, so 0.25 becomes 0.3
  // and 0.75 becomes 0.8. The total length stays the same.
  const Score score = parse_score("tempo 60\nswing 0.2\nhits h hat xxxx\nplay h");
  EXPECT_THAT(each(score, &Score::Note::start), Pointwise(DoubleEq(), {0.0, 0.3, 0.5, 0.8}));
  EXPECT_EQ(score.duration, 1);
}

TEST(Score, AStandInPlaysWithItsOwnSettings) {
  // b takes over the cutoff of a through like= and replaces only the pan. The @b then overrides
  // the lead that the pattern names.
  const Score score =
      parse_score("instrument a cutoff=500 pan=1\ninstrument b like=a pan=-1\nnotes n lead C4\nplay n@b");
  const synth::Instrument& player = score.instruments.at(score.notes.at(0).instrument);
  EXPECT_EQ(player.cutoff, 500);
  EXPECT_EQ(player.pan, -1);
}

TEST(Score, DamageIsReportedWithItsLineIfItHasOne) {
  // The padding is 30,000 lines of 10 bytes, over the limit of 262,144. The text with control
  // bytes needs its explicit length of 11, or it would end at the zero byte. In the last case 64
  // hits * 64 passes * 20 phrases ask for 81,920 notes.
  const std::pair<std::string, std::string> cases[] = {
      {"", "nothing is played"},
      {repeated("# padding\n", 30'000), "the text is over 256 KiB"},
      {"# Title\n\nvolume 3", "line 3: unknown statement 'volume'"},
      {std::string("tempo 90\n\0\1", 11), "line 2: not text"},
      {"tempo", "line 1: something is missing after 'tempo'"},
      {"tempo 90 100", "line 1: unexpected '100'"},
      {"tempo 9o", "line 1: bad number '9o'"},
      {"tempo 0", "line 1: number out of range '0'"},
      {"gain nan", "line 1: number out of range 'nan'"},
      {"instrument i\n  colour=3", "line 2: unknown setting 'colour'"},
      {"instrument i like=tuba", "line 1: unknown instrument 'tuba'"},
      {"notes n lead C4\n  H4", "line 2: bad note name 'H4'"},
      {"notes n lead \u00c74", "line 1: bad note name '??4'"},  // A C with a cedilla, in two bytes.
      {"notes n lead C#", "line 1: no octave in 'C#'"},
      {"notes n lead C4:", "line 1: no number"},
      {"notes n lead 2", "line 1: not a chord tone '2'"},
      {"notes n lead C4:15 |", "line 1: the bar does not end at '|'"},
      {"hits h kick x.y.", "line 1: bad hits 'x.y.'"},
      {"hits h kick ....", "line 1: nothing to play in 'hits'"},
      {"chords c Am C9", "line 1: unknown chord 'C9'"},
      {"chords c C\nhits c kick x", "line 2: second use of the name 'c'"},
      {"play n", "line 1: unknown pattern 'n'"},
      {"play " + repeated("n", 40), "line 1: unknown pattern '" + repeated("n", 32) + "...'"},
      {"notes n bass 1\nplay n", "line 2: no chords for the chord tones in 'play'"},
      {"chords c C\nhits h kick x..\nplay c h", "line 3: the section is not filled evenly by 'h'"},
      {"notes n lead C4\nplay" + repeated(" n", 65), "line 2: too many phrases at once with 'n'"},
      {"notes n lead C4:128\nplay n *64", "line 2: the score grows too long at 'play'"},
      {"hits h hat " + repeated("x", 64) + "\nplay *64" + repeated(" h", 20),
       "line 2: too many notes with 'h'"},
  };
  for (const auto& damage : cases) {
    // StrEq compares the whole message, so a change of wording or of the line number fails here.
    EXPECT_THAT([&] { parse_score(damage.first); }, ThrowsMessage<std::runtime_error>(StrEq(damage.second)));
  }
}

}  // namespace
}  // namespace zorvel
