/*
 * Renders small scores and measures the samples for pitch, level, timing and length. Most tests go
 * through play, which starts a new Synthesiser for each sound, while the buffer test keeps one
 * across many calls to show that its state carries over. Where two ways of playing must agree, the
 * samples are compared exactly; elsewhere the measures have tolerances.
 */
#include "synth/synthesiser.hpp"

#include <gtest/gtest.h>

#include <string>

#include "synth/listening.hpp"

namespace zorvel {
namespace {

/// In hertz, from the first and last times that the left channel rises through zero.
double frequency(SampleView sound) {
  // Left and right samples alternate, so the loop takes every second one, and i / 2 is the frame.
  // N rises span N - 1 periods. With fewer than two there is no period to measure, and the result
  // is 0 instead of a division by zero.
  std::vector<double> rises;
  for (std::size_t i = 2; i < sound.size(); i += 2) {
    if (sound[i - 2] < 0 && sound[i] >= 0) rises.push_back(static_cast<double>(i) / 2 / sample_rate);
  }
  return rises.size() < 2 ? 0 : static_cast<double>(rises.size() - 1) / (rises.back() - rises.front());
}

TEST(Synthesiser, EveryWaveIsInTune) {
  // At tempo 40 a step lasts 0.375 seconds, so the 0.33 seconds played hold a single hit.
  // Measuring from 0.1 leaves out the sweep, which is over after 0.05.
  const std::pair<std::string, double> cases[] = {
      {"wave=sine base=A4", 440},
      {"wave=triangle base=C4", 261.63},
      {"wave=saw base=E6", 1318.51},
      {"wave=pulse base=A4 shift=-12", 220},
      {"base=A2 sweep=24 sweep_time=0.05", 110},
  };
  for (const auto& [settings, hertz] : cases) {
    const Score score = parse_score("tempo 40\ninstrument i " + settings + "\nhits h i x\nplay h");
    EXPECT_NEAR(frequency(between(play(score, 0.33), 0.1, 0.33)), hertz, hertz / 1000) << settings;
  }
}

TEST(Synthesiser, ANoteSoundsForItsWrittenTimeOnEveryPass) {
  // A step lasts 0.1 seconds. The note sounds from 0.1 to 0.3, and the last rest keeps the length
  // of 2, so a pass takes 0.5 seconds and the second one starts there.
  const Score score =
      parse_score("tempo 150\ninstrument i gate=1 release=0.001\nnotes n i .:1 A5:2 .\nplay n");
  const Samples sound = play(score, 1);
  for (const double pass : {0.0, 0.5}) {
    EXPECT_EQ(peak(between(sound, pass, pass + 0.1)), 0);
    EXPECT_GT(peak(between(sound, pass + 0.1, pass + 0.101)), 0.02);
    EXPECT_NEAR(peak(between(sound, pass + 0.298, pass + 0.3)), 0.2, 0.01);
    EXPECT_LT(peak(between(sound, pass + 0.303, pass + 0.5)), 0.01);
  }
}

TEST(Synthesiser, TheLoopSoundsLikeTheScoreWrittenOutTwice) {
  // One pass is 4 steps, 0.25 seconds, and the echo comes 3 steps later, about 0.19. The echo of
  // G5 therefore falls into the second pass, and the loop must not cut it off.
  const std::string text = "tempo 240\necho 3 0.5\nnotes n bell C5:2 G5\nplay n";
  EXPECT_TRUE(play(parse_score(text), 0.5) == play(parse_score(text + " *2"), 0.5));
}

TEST(Synthesiser, BufferSizesDoNotChangeTheSound) {
  const Score score = parse_score("tempo 400\nnotes n lead C5 G5\nhits n snare .x\nplay n");
  Synthesiser synthesiser(score);
  Samples pieced;
  for (std::size_t frames = 0; frames < 150; ++frames) {
    // The buffers grow from empty to 149 frames. The filling of 999 would show up in the
    // comparison if render added to the buffer or left part of it unwritten.
    Samples buffer(2 * frames, 999);
    synthesiser.render(buffer);
    pieced.insert(pieced.end(), buffer.begin(), buffer.end());
  }
  Samples whole(pieced.size());
  Synthesiser(score).render(whole);
  EXPECT_TRUE(pieced == whole);
}

TEST(Synthesiser, AnOverloadOfVoicesIsRoundedOffShortOfFullScale) {
  std::string text = "gain 4\ninstrument i gain=2\nnotes n i A4:4\nplay";
  // Sixty equal voices start together and add up far beyond full scale. The count stays below the
  // 65 phrases that the parser refuses.
  for (int voice = 0; voice < 60; ++voice) text += " n";
  const Samples sound = play(parse_score(text), 0.1);
  EXPECT_NEAR(peak(sound), 0.95, 0.01);
  EXPECT_NEAR(frequency(sound), 440, 2);  // Samples that wrapped round would cross zero far more often.
}

TEST(Synthesiser, RenderOnceWaitsForTheEchoAndDoesNotRepeat) {
  const Samples sound = render_once(
      parse_score("tempo 150\necho 4 0\ninstrument i release=0.01 echo=0.5\nnotes n i A5\nplay n"));
  // This must stop the test on failure, because the cuts below reach up to 0.49 seconds and would
  // run past the end of a shorter sound.
  ASSERT_GT(sound.size(), samples_in(0.49));
  EXPECT_LT(sound.size(), samples_in(0.55));
  // The note is over by 0.15 seconds, and its echo comes after 4 steps of 0.1, at 0.4. Silence
  // between them shows that the score did not start again.
  EXPECT_LT(peak(between(sound, 0.15, 0.39)), 0.001);
  EXPECT_NEAR(peak(between(sound, 0.41, 0.49)), 0.1, 0.01);
}

}  // namespace
}  // namespace zorvel
