#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "synth/listening.hpp"

namespace zorvel {
namespace {

/// Nothing can reach full scale, but a peak above this has been squashed enough to hear.
constexpr double highest_clean_peak = 0.88;

Score load(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream(ZORVEL_ROOT "/assets/" + name + ".score").rdbuf();
  return parse_score(text.str());
}

/// The score from where the most notes start within `seconds`. Whole tracks are too slow under sanitizers.
Score from_busiest_passage(Score score, double seconds) {
  auto& notes = score.notes;
  auto busiest = notes.begin();
  std::ptrdiff_t most = 0;
  for (auto first = notes.begin(), last = first; first != notes.end(); ++first) {
    while (last != notes.end() && last->start < first->start + seconds) ++last;
    if (last - first > most) {
      most = last - first;
      busiest = first;
    }
  }
  const double skipped = busiest->start;
  notes.erase(notes.begin(), busiest);
  for (Score::Note& note : notes) note.start -= skipped;
  score.duration -= skipped;
  return score;
}

TEST(ShippedScores, MusicIsLongEvenlyLoudAndClean) {
  constexpr double excerpt = 1;  // Seconds.
  for (const std::string name : {"menu", "practice", "level_01", "level_02", "level_03", "level_04",
                                 "level_05", "level_06", "level_07", "level_08"}) {
    SCOPED_TRACE(name);
    const Score score = load("music/" + name);
    EXPECT_GE(score.duration, 45);
    const Samples sound = play(from_busiest_passage(score, excerpt), excerpt);
    EXPECT_NEAR(loudness(sound), -17, 3);
    EXPECT_LT(peak(sound), highest_clean_peak);
  }
}

TEST(ShippedScores, SoundsAreShortAudibleAndClean) {
  for (const std::string name : {"MUERTE", "OMG_SOUNDS"}) {
    SCOPED_TRACE(name);
    const Samples sound = render_once(load("sounds/" + name));
    EXPECT_LT(sound.size(), samples_in(1.5));
    EXPECT_GT(loudness(sound), -22);
    EXPECT_LT(peak(sound), highest_clean_peak);
  }
}

}  // namespace
}  // namespace zorvel
