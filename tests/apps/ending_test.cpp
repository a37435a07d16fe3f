// Asked to end, the game gives up the picture that is under way, which may take it a minute to finish.

#include "apps/window_test.hpp"

namespace zorvel {
namespace {

/// Boards that stand still over most of the view: so many that a driver that fills pixels in software takes
/// a minute of processor time for a picture of them. And what saves the game.
std::string crowded_map() {
  std::string objects = point("O_DECO_RARO_06", 900, 500);
  for (int board = 0; board < 20'000; ++board) {
    objects += ',';
    Json object{{"type", "O_V_01"},
                {"x", 40 + board % 40 * 10},
                {"y", 40 + board % 30 * 8},
                {"width", 600},
                {"height", 400}};
    for (const char* name : {"direction", "speed"}) {
      object["properties"].push_back({{"name", name}, {"type", "float"}, {"value", 0}});
    }
    objects += object.dump();
  }
  return map_with(objects);
}

/// Of drawing before the request: a small share of the picture, and far more than ending takes.
constexpr double seconds_drawn_before = 8;

TEST_F(InAWindow, AskedToEndInTheMidstOfAPictureItGivesItUpAndKeepsTheSavedGame) {
  const std::string map = scratch_.write("boards.tmj", crowded_map());
  const struct {
    const char* request;
    std::function<int(unsigned long window)> ask;
  } requests[] = {
      {"SIGTERM", [this](unsigned long) { return game_->stop(); }},
      {"a close by the window manager",
       [this](unsigned long window) {
         close_window(window);
         return game_->status();
       }},
  };
  for (const auto& [request, ask] : requests) {
    remove_all(file("saves"));
    start({"--room", map, "--input", scratch_.write("save.txt", "1 a\n2\n"), "--saves", file("saves")});
    await("the save", [](const Json& frame) { return frame["frame"] == 1; });
    // Found first, for the game draws on while xdotool looks.
    const unsigned long window = game_window();
    const double saved = game_->processor_seconds();
    wait_until("a while of drawing",
               [&] { return game_->processor_seconds() > saved + seconds_drawn_before; });
    const double asked = game_->processor_seconds();
    EXPECT_EQ(ask(window), 0) << request;
    // Had it gone on, it would have drawn the rest of the picture, and another.
    EXPECT_LT(game_->processor_seconds() - asked, asked - saved) << request;
    EXPECT_THAT(read_file(file("saves/a.slot")), testing::StartsWith("zorvel-slot")) << request;
  }
}

/// A digit under as many marks as a label's bytes hold, on a board that keeps its place. Setting all of them
/// would take the font most of a minute.
TEST_F(InAWindow, ASignOfEndlessMarksShowsAndEndsAtOnce) {
  constexpr Box board{460, 324, 820, 396};
  const std::string sign = held("O_V_02", board, repeated("\u0308", 65'535, "0"));
  start({"--room", scratch_.write("marks.tmj", map_with(sign))});
  // Far more than starting and drawing a few pictures takes.
  wait_until("a while of play", [&] { return game_->processor_seconds() > 2; });
  EXPECT_GT(lettered_share(board), 0.002) << "the sign shows";
  const double asked = game_->processor_seconds();
  EXPECT_EQ(game_->stop(), 0);
  EXPECT_LT(game_->processor_seconds() - asked, asked);
}

}  // namespace
}  // namespace zorvel
