#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "synth/listening.hpp"

namespace zorvel {
namespace {

/// Nothing can reach full scale, but a peak above this has been squashed enough to hear.
constexpr double highest_clean_peak = 0.88;

/// Every file of a folder of the assets, so that a score added to it is checked too.
std::vector<std::filesystem::path> files_in(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZORVEL_ROOT "/assets/" + folder)) {
    files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

Score load(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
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
  const std::vector<std::filesystem::path> tracks = files_in("music");
  ASSERT_FALSE(tracks.empty());
  for (const std::filesystem::path& track : tracks) {
    SCOPED_TRACE(track.filename().string());
    const Score score = load(track);
    EXPECT_GE(score.duration, 45);
    const Samples sound = play(from_busiest_passage(score, excerpt), excerpt);
    EXPECT_NEAR(loudness(sound), -17, 3);
    EXPECT_LT(peak(sound), highest_clean_peak);
  }
}

TEST(ShippedScores, SoundsAreShortAudibleAndClean) {
  const std::vector<std::filesystem::path> sounds = files_in("sounds");
  ASSERT_FALSE(sounds.empty());
  for (const std::filesystem::path& file : sounds) {
    SCOPED_TRACE(file.filename().string());
    const Samples sound = render_once(load(file));
    EXPECT_LT(sound.size(), samples_in(1.5));
    EXPECT_GT(loudness(sound), -22);
    EXPECT_LT(peak(sound), highest_clean_peak);
  }
}

}  // namespace
}  // namespace zorvel
