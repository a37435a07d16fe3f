// Maps that the rules play without a fault, but whose pictures would outgrow any texture.

#include "apps/window_test.hpp"

namespace zorvel {
namespace {

/// As wide as a map may be, about the view's centre.
constexpr double huge = 1e9;
constexpr Box board{460, 324, 820, 396};

/// Signs as large as a map, all in sight at once, whose labels are alike in nothing but their number. Each
/// asks for a texture of some 60 megabytes: 3560 by 4306 pixels, of letters 34 high. Only their corners
/// show, in the bottom right of the view, for the software renderer is slow to stretch a whole view.
std::string many_signs(int signs) {
  const Vec centre = Vec{1200 + 3560 / 2, 620 + 4306 / 2};
  const std::string line = std::string(1, '\n').append(repeated("Signs ", 37));
  std::string objects;
  for (int sign = 0; sign < signs; ++sign) {
    if (sign > 0) objects += ',';
    objects += held("O_V_03", Box::around(centre, {huge, huge}), std::to_string(sign) + repeated(line, 99));
  }
  return objects;
}

/// Far more than the game ever needs, and far less than any of these maps could ask for. The address
/// sanitizer pads every block and holds freed memory back for a while, which more than doubles the peak.
#ifdef __SANITIZE_ADDRESS__
constexpr double most_megabytes = 1500;
#else
constexpr double most_megabytes = 600;
#endif

TEST_F(InAWindow, ItDrawsWhateverTextOrStretchAMapHolds) {
  const struct {
    const char* map;
    std::string objects;
  } maps[] = {
      {"a label of 20,000 characters", held("O_V_02", board, std::string(20'000, 'W'))},
      {"a label of 20,000 lines", held("O_V_02", board, repeated("line\n", 20'000))},
      {"a label of 20,000 lines on a board as large as a map",
       held("O_V_02", Box::around(view_centre, {huge, huge}), repeated("line\n", 20'000))},
      {"a long line on a long sign",
       held("O_V_03", Box::around(view_centre, {100'000, 500}), repeated("a long line ", 2'000))},
      {"huge stretches in a turning view",
       held("O_V_03", Box::around(view_centre, {huge, huge}), repeated("a line\n", 2'000)) + ',' +
           held("O_V_03", Box::around(view_centre, {100'000, 10})) + ',' +
           held("O_BLOQUE_01", Box::around({640, 600}, {huge, 60})) + ',' +
           held("O_VACIO_30", Box::around({640, 100}, {huge, 100})) + ',' +
           point("O_CONTROL_ROTACION_CONTINUA", -5000, 0)},
      {"many distinct huge signs in sight at once", many_signs(48)},
  };
  // The software renderer has no limit of its own; the others have one, which a map must never find.
  const struct {
    const char* name;
    Words choice;
  } renderers[] = {{"the usual renderer", {}}, {"the software renderer", {"SDL_RENDER_DRIVER=software"}}};
  for (const auto& [map, objects] : maps) {
    const Words options{"--room", scratch_.write("fixture.tmj", map_with(objects)), "--frames", "20"};
    Words replay{ZORVEL_REPLAY};
    replay.insert(replay.end(), options.begin(), options.end());
    ASSERT_EQ(Process(replay, file("replay")).status(), 0) << map;
    for (const auto& [renderer, choice] : renderers) {
      start(options, choice);
      EXPECT_EQ(game_->status(), 0) << map << " in " << renderer;
      EXPECT_LT(game_->peak_megabytes(), most_megabytes) << map << " in " << renderer;
      EXPECT_EQ(log(), "") << map << " in " << renderer;
      EXPECT_EQ(read_file(file("trace")), read_file(file("replay"))) << map << " in " << renderer;
    }
  }
}

}  // namespace
}  // namespace zorvel
