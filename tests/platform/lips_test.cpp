#include "platform/lips.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "support/scene.hpp"

namespace zorvel {
namespace {

/// A floor's strip along the bottom of the view, and a ceiling's along the top.
constexpr Strip floor_strip{{0, 600, 600, 660}, Lip::top};
constexpr Strip ceiling_strip{{0, 60, 600, 120}, Lip::bottom};

constexpr Strip lying(double left, double bottom, double right, Lip lip = Lip::none) {
  return {{left, bottom - 60, right, bottom}, lip};
}
constexpr Strip hanging(double left, double top, double right) { return {{left, top, right, top + 60}}; }

/// The stretches that strips lie on, found one pair at a time: each pair that shares more than the gap
/// across, with its facing edge within the gap of the lip.
std::vector<LipCover> pairwise(const std::vector<Strip>& strips) {
  std::vector<LipCover> covers;
  for (std::size_t beneath = 0; beneath < strips.size(); ++beneath) {
    const Strip& low = strips[beneath];
    if (low.lip == Lip::none) continue;
    std::vector<Span> spans;
    for (std::size_t other = 0; other < strips.size(); ++other) {
      const Box& high = strips[other].box;
      const double rise = low.lip == Lip::top ? high.bottom - low.box.top : high.top - low.box.bottom;
      const Span across{std::max(low.box.left, high.left), std::min(low.box.right, high.right)};
      if (other != beneath && std::abs(rise) <= 0.5 && across.width() > 0.5) spans.push_back(across);
    }
    std::ranges::sort(spans, {}, &Span::left);
    for (const Span span : spans) {
      if (!covers.empty() && covers.back().beneath == beneath && covers.back().across.right >= span.left) {
        covers.back().across.right = std::max(covers.back().across.right, span.right);
      } else {
        covers.push_back({beneath, span});
      }
    }
  }
  return covers;
}

std::string shown(const std::vector<LipCover>& covers) {
  std::string text;
  for (const auto& [beneath, across] : covers) {
    text += std::to_string(beneath) + ": " + std::to_string(across.left) + " to " +
            std::to_string(across.right) + "\n";
  }
  return text;
}

TEST(Lips, AStripCoversTheLipWhereItLiesOnItAndNowhereElse) {
  struct Case {
    std::string name;
    std::vector<Strip> strips;
    std::vector<LipCover> covers;
  };
  const Case cases[] = {
      {"on the lip", {floor_strip, lying(100, 600, 400)}, {{0, {100, 400}}}},
      {"over an end",
       {floor_strip, lying(-100, 600, 200), lying(500, 600, 700)},
       {{0, {0, 200}}, {0, {500, 600}}}},
      {"side by side", {floor_strip, lying(100, 600, 200), lying(200, 600, 300)}, {{0, {100, 300}}}},
      {"overlapping", {lying(150, 600, 250), floor_strip, lying(100, 600, 200)}, {{1, {100, 250}}}},
      {"under the ceiling", {ceiling_strip, hanging(100, 120, 400), lying(100, 60, 400)}, {{0, {100, 400}}}},
      {"within the gap",
       {floor_strip, lying(100, 600.5, 200), lying(300, 599.5, 400)},
       {{0, {100, 200}}, {0, {300, 400}}}},
      {"beyond the gap",
       {floor_strip, lying(100, 600.6, 200), lying(300, 599.4, 400), ceiling_strip, hanging(100, 120.6, 400)},
       {}},
      {"across no more than the gap",
       {floor_strip, lying(599.5, 600, 700), lying(-10, 600, 0.5), lying(300, 600, 300.5)},
       {}},
      {"across a little more", {floor_strip, lying(599.4, 600, 700)}, {{0, {599.4, 600}}}},
      {"on a strip without a lip", {{floor_strip.box}, lying(100, 600, 400)}, {}},
      {"a lipped strip on another", {floor_strip, lying(100, 600, 400, Lip::top)}, {{0, {100, 400}}}},
      {"stacked",
       {floor_strip, floor_strip, lying(100, 600, 400), lying(100, 600, 400)},
       {{0, {100, 400}}, {1, {100, 400}}}},
      // A strip thinner than the gap faces its own lip, but only its twin lies on it.
      {"thin", {{{0, 600, 600, 600.3}, Lip::top}}, {}},
      {"thin twins",
       {{{0, 600, 600, 600.3}, Lip::top}, {{0, 600, 600, 600.3}, Lip::top}},
       {{0, {0, 600}}, {1, {0, 600}}}},
  };
  for (const auto& [name, strips, covers] : cases) {
    EXPECT_EQ(shown(lip_covers(strips)), shown(covers)) << name;
    EXPECT_EQ(shown(pairwise(strips)), shown(covers)) << name << ", pair by pair";
  }
}

/// Strips stacked on one another, with many apart on top: were each lip given every stretch, the
/// covers would grow with the square of the strips.
TEST(Lips, AStackUnderManyStripsApartIsCoveredWholeOncePerStrip) {
  const auto under = [](int apart) {
    std::vector<Strip> strips(100, floor_strip);
    for (int each = 0; each < apart; ++each) strips.push_back(lying(20.0 * each, 600, 20.0 * each + 10));
    return lip_covers(strips);
  };
  // So few still show between them, and each strip keeps their stretches.
  EXPECT_EQ(under(16).size(), 1600U);
  const std::vector<LipCover> covers = under(30);
  ASSERT_EQ(covers.size(), 100U);
  for (std::size_t strip = 0; strip < covers.size(); ++strip) {
    EXPECT_EQ(shown({covers[strip]}), shown({{strip, {0, 600}}}));
  }
}

/// Heights and ends a little apart, so that many lie within the gap of each other and some just beyond.
TEST(Lips, CrowdsOfStripsCoverWhatTheirPairsCover) {
  std::mt19937 random(12);
  const auto pick = [&](std::initializer_list<double> values) {
    return values.begin()[random() % values.size()];
  };
  for (int crowd = 0; crowd < 300; ++crowd) {
    std::vector<Strip> strips(2 + random() % 40);
    for (Strip& strip : strips) {
      const double left = pick({100, 100.2, 100.5, 130, 159.5, 160, 160.4, 200});
      const double top = pick({300, 300.3, 300.5, 300.8, 360, 360.5, 359.7});
      strip.box = {left, top, left + pick({0.4, 0.5, 0.9, 30, 60, 120}), top + pick({0.3, 0.6, 59.6, 60})};
      strip.lip = std::array{Lip::none, Lip::top, Lip::bottom}[random() % 3];
    }
    EXPECT_EQ(shown(lip_covers(strips)), shown(pairwise(strips))) << crowd;
  }
}

}  // namespace
}  // namespace zorvel
