#include <deque>
#include <vector>

#include "files/paths.hpp"
#include "platform/drawing.hpp"
#include "support/scene.hpp"
#include "themes/themes.hpp"

namespace zorvel {
namespace {

constexpr double density = 2;

/// How much of a band at some depth inside a figure's outer edge is dark, and how much is light.
struct Band {
  double dark = 0;
  double light = 0;
};

/// A picture of a sprite as the window lays it: its first image, then its trim over it. The image of a
/// kind that a theme tints is left out, for a tint can make it anything, black or white.
class EdgeOf {
 public:
  explicit EdgeOf(Kind kind) {
    const Look& look = look_of(kind);
    const Drawing drawing(data_root() / "assets" / "sprites" /
                          (std::string(name_of(sprite_of(kind))) + ".svg"));
    const auto rasterise = [&](std::string_view layer) {
      return drawing.rasterise(layer, box_of(look.size), {density, density});
    };
    // Sized by a layer that it may leave out: with nothing untinted, it shows nothing.
    const Surface plan = rasterise(drawing.has("trim") ? "trim" : "image-0");
    width_ = plan->w;
    height_ = plan->h;
    colours_.assign(at(0, height_), {});
    if (!tinted_kinds.contains(kind)) lay(*rasterise("image-0"));
    if (drawing.has("trim")) lay(*rasterise("trim"));
    measure_depths(look.fill == Fill::repeat);
  }

  /// The band from `from` to `to` units inside the edge.
  Band band(double from, double to) const {
    int all = 0;
    Band band;
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      if (depths_[i] < from * density || depths_[i] >= to * density) continue;
      const auto [r, g, b, a] = colours_[i];
      ++all;
      band.dark += std::max({r, g, b}) < 80;
      band.light += std::min({r, g, b}) > 200;
    }
    if (all > 0) band = {band.dark / all, band.light / all};
    return band;
  }

 private:
  std::size_t at(int x, int y) const {
    const auto count = [](int steps) { return static_cast<std::size_t>(steps); };
    return count(y) * count(width_) + count(x);
  }
  bool shows(int x, int y) const { return colours_[at(x, y)].a >= 128; }

  void lay(const SDL_Surface& layer) {
    const auto* pixels = static_cast<const Uint32*>(layer.pixels);
    for (std::size_t i = 0; i < colours_.size(); ++i) {
      SDL_Color over{};
      SDL_GetRGBA(pixels[i], layer.format, &over.r, &over.g, &over.b, &over.a);
      if (over.a >= 128) colours_[i] = over;
    }
  }

  /// Each pixel's distance in steps from the nearest pixel that shows nothing. A picture's sides count
  /// as such unless it repeats, for then it joins its neighbours there; but a picture that repeats and
  /// has nothing clear in it, such as a field, ends only at its sides.
  void measure_depths(bool repeats) {
    depths_.assign(colours_.size(), -1);
    std::deque<std::pair<int, int>> due;
    const auto reach = [&](int x, int y, int depth) {
      if (x < 0 || y < 0 || x >= width_ || y >= height_ || depths_[at(x, y)] >= 0) return;
      depths_[at(x, y)] = depth;
      due.emplace_back(x, y);
    };
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (!shows(x, y)) reach(x, y, 0);
      }
    }
    if (!repeats || due.empty()) {
      for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
          if (x == 0 || y == 0 || x == width_ - 1 || y == height_ - 1) reach(x, y, 1);
        }
      }
    }
    for (; !due.empty(); due.pop_front()) {
      const auto [x, y] = due.front();
      const int next = depths_[at(x, y)] + 1;
      reach(x + 1, y, next);
      reach(x - 1, y, next);
      reach(x, y + 1, next);
      reach(x, y - 1, next);
    }
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<SDL_Color> colours_;
  std::vector<int> depths_;
};

/// Red was the only sign once, and a red backdrop or theme took it away.
TEST(Edges, AllThatKillsWearsDarkAndLightTeethThatNoThemeCanTint) {
  for (const Kind kind : (hazards | stompable | wave_hazards | star_hazards).members()) {
    const Band teeth = EdgeOf(kind).band(1.5, 4.5);
    EXPECT_GT(teeth.dark, 0.25) << name_of(kind);
    EXPECT_GT(teeth.light, 0.1) << name_of(kind);
  }
}

TEST(Edges, EveryFormHasALightHaloOutsideADarkLine) {
  for (const Kind kind : player_forms.members()) {
    const EdgeOf edge(kind);
    EXPECT_GT(edge.band(0.5, 1.5).light, 0.7) << name_of(kind);
    EXPECT_GT(edge.band(3, 4.5).dark, 0.6) << name_of(kind);
  }
}

}  // namespace
}  // namespace zorvel
