// zorvel-bench: what a frame and a picture cost. Only ratios within one run mean anything.

#include <benchmark/benchmark.h>

#include <random>

#include "files/map.hpp"
#include "files/paths.hpp"
#include "files/rooms.hpp"
#include "files/slot_format.hpp"
#include "files/text.hpp"
#include "flow/game.hpp"
#include "platform/painter.hpp"
#include "rulebook/rulebook.hpp"

namespace zorvel {
namespace {

constexpr Vec ball_place{400, 573};

/// Each block of floor has one of these above it, out of the ball's way.
constexpr Kind furniture[] = {O_DECO_BASICO_01, O_ENEMIGO_04, O_PEX_01,     O_VACIO_27,  O_DECO_RARO_01,
                              O_ENEMIGO_01,     O_ORBE_AZUL,  O_FONDO_ROJO, O_BLOQUE_01, O_DECO_OSCURO_01};

/// So many that the ball never comes to the end of the smallest level's floor.
constexpr int frames_per_run = 2000;

Rooms long_level(std::int64_t instances) {
  Room room{.placements = {{O_BALL, ball_place}, {O_LIMITE, {-237, 360}, {1, 100}}}};
  for (std::size_t i = 0; std::ssize(room.placements) < instances; ++i) {
    const double x = 60 * static_cast<double>(i);
    room.placements.push_back({O_PISO_01, {x, 630}});
    room.placements.push_back({furniture[i % std::size(furniture)], {x, 200}});
  }
  return {room};
}

/// The yardstick: as many boxes, each moved and tested against one.
void bare_loop(benchmark::State& state) {
  struct Mover {
    Vec position, speed;
    Size size;
  };
  const Rooms rooms = long_level(state.range(0));
  std::vector<Mover> movers;
  for (const Placement& each : rooms[0].placements) {
    movers.push_back({each.position, {-15, 0}, look_of(each.kind).shape});
  }
  const Box ball = Box::around(ball_place, look_of(O_BALL).shape);
  while (state.KeepRunning()) {
    int touching = 0;
    for (Mover& mover : movers) {
      mover.position = mover.position + mover.speed;
      touching += Box::around(mover.position, mover.size).overlaps(ball);
    }
    benchmark::DoNotOptimize(touching);
  }
}

void run_frames(benchmark::State& state, const Rooms& rooms) {
  SaveSlot slot;
  Game game(rulebook(), rooms, slot, 0, 0);
  while (state.KeepRunning()) game.run_frame({});
  if (game.world().state().globals.deaths != 0) state.SkipWithError("the ball died");
}

void frame(benchmark::State& state) { run_frames(state, long_level(state.range(0))); }

void frame_on_speed_portal(benchmark::State& state) {
  Rooms rooms = long_level(state.range(0));
  rooms[0].placements.push_back({O_VELOCIDAD_X1, ball_place, {frames_per_run, 1}});
  run_frames(state, rooms);
}

/// What the window does for each picture of the room after its first frame.
void draw_pictures(benchmark::State& state, const Rooms& rooms, Size output = view_size) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(output.width), static_cast<int>(output.height), 32, SDL_PIXELFORMAT_RGB888));
  const Renderer renderer(needed_to("draw", SDL_CreateSoftwareRenderer(surface.get())));
  SaveSlot slot;
  Game game(rulebook(), rooms, slot, 0, 0);
  Painter painter(*renderer, data_root() / "assets");
  const auto draw = [&] {
    painter.watch(game.world());
    painter.draw(1, {});
    SDL_RenderFlush(renderer.get());
  };
  draw();
  game.run_frame({});
  while (state.KeepRunning()) draw();
}

void picture(benchmark::State& state) { draw_pictures(state, long_level(state.range(0))); }

enum Arrangement : std::int64_t { scattered, stacked, staggered, buried };

/// Strips of floor and ceiling held still in view: scattered over a grid, so that some lie on each
/// other's lips; half of them stacked on the other half; or stacked with heights that differ by less than
/// a seam's gap, so that all of them lie on each other's lips and no two heights are the same; or half of
/// them stacked wide, under a row of the other half that lie apart, a pixel from each other.
Rooms strips_in_view(std::int64_t count, std::int64_t arrangement) {
  Room room;
  std::minstd_rand random(1);
  for (std::int64_t i = 0; i < count; ++i) {
    const bool high = i % 2 == 1;
    Placement strip{
        .kind = high ? O_PISO_02 : O_PISO_01, .position = {640, high ? 570.0 : 630.0}, .speed = Vec{}};
    if (arrangement == scattered) {
      strip.kind = static_cast<Kind>(O_PISO_01 + static_cast<int>(random() % 4));
      strip.position = {30 + 10 * static_cast<double>(random() % 123),
                        30 + 10 * static_cast<double>(random() % 67)};
    } else if (arrangement == buried) {
      strip.position = high ? Vec{40 + static_cast<double>(i / 2 % 1200), 570} : Vec{640, 630};
      strip.scale = high ? Vec{0.01, 1} : Vec{20, 1};
    } else if (arrangement == staggered) {
      const double shift = 0.4 * static_cast<double>(i) / static_cast<double>(count);
      strip.position = strip.position + Vec{shift, shift};
    }
    room.placements.push_back(strip);
  }
  return {room};
}

/// Only what lies on a lip grows with the strips, so this is about 8 times as much for 4000 as for 500. The
/// picture is small, so that filling the backdrop's pixels weighs little against what grows with the strips.
void lips(benchmark::State& state) {
  draw_pictures(state, strips_in_view(state.range(0), state.range(1)), {320, 180});
}

/// Boards over the whole view, each with a label of its own, in a budget for texts that holds fewer of them
/// than there are, as large as their letters ask. Each is kept within its share, and only drawing the
/// letters in sight costs, so this is about 8 times as much for 64 boards as for 8.
void boards(benchmark::State& state) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888));
  const Renderer renderer(needed_to("draw", SDL_CreateSoftwareRenderer(surface.get())));
  Canvas canvas(*renderer);
  Lettering lettering(canvas, std::size_t{256} << 10U);
  std::vector<std::string> labels;
  for (std::int64_t board = 0; board < state.range(0); ++board) {
    std::string line = "board " + std::to_string(board) + " board " + std::to_string(board) + " board";
    line.resize(24, ' ');
    std::string label;
    for (int row = 0; row < 12; ++row) label.append(line).append("\n");
    labels.push_back(label);
  }
  const auto draw = [&] {
    canvas.begin();
    for (const std::string& label : labels) lettering.write(label, whole_view, 17);
    lettering.tidy();
    SDL_RenderFlush(renderer.get());
  };
  // The first pictures lay the labels, and lay again those that turn out to need more than their share.
  for (int picture = 0; picture < 3; ++picture) draw();
  const long laid = lettering.times_laid();
  while (state.KeepRunning()) draw();
  state.counters["laid_again"] = static_cast<double>(lettering.times_laid() - laid);
}

/// Letters `label` on a sign anew each time, in letters as large as `largest` where it fits.
void lay_sign_anew(benchmark::State& state, const std::string& label, double largest = 17) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888));
  const Renderer renderer(needed_to("draw", SDL_CreateSoftwareRenderer(surface.get())));
  Canvas canvas(*renderer);
  Lettering lettering(canvas);
  const Box sign = Box::around(view_centre, {600, 400});
  while (state.KeepRunning()) {
    lettering.forget();
    lettering.write(label, sign, largest);
  }
}

/// A sign lettered with one line far too long to show in it. Only the start of such a line is measured, so
/// this costs about as much for 128 KiB as for 2 KiB.
void long_line(benchmark::State& state) {
  std::string label;
  while (std::ssize(label) < state.range(0)) label += "sign board ";
  label.resize(static_cast<std::size_t>(state.range(0)));
  lay_sign_anew(state, label);
}

/// A sign lettered with a digit and 16,384 marks on it, or with as many bytes of plain letters. No more marks
/// on one character are set than show, so the marks cost about what the letters do.
void marked_sign(benchmark::State& state) {
  std::string label = "0";
  for (int mark = 0; mark < 16'384; ++mark) label += state.range(0) != 0 ? "\xCC\x88" : "ab";
  lay_sign_anew(state, label);
}

/// Three lines of capitals with accents that rise past the line, or the same capitals with the lower accent
/// alone. Each line that the font renders taller than its box is rendered four times more to find where its
/// box lies, and what reaches past the lines is kept too.
void accented_sign(benchmark::State& state) {
  lay_sign_anew(state,
                state.range(0) != 0
                    ? "L\u01D5 \u01D7 \u01D9 \u01DB\nL\u1E2E \u1E4C \u1E52 \u01FA\nL\u1EAA \u1ED6 \u1EB4"
                    : "L\u00DC \u00DC \u00DC \u00DC\nL\u00CF \u00D5 \u014C \u00C5\nL\u00C2 \u00D4 \u0102",
                46);
}

std::size_t largest(const Rooms& rooms) {
  const auto size = [](const Room& room) { return room.placements.size(); };
  return static_cast<std::size_t>(std::ranges::max_element(rooms, {}, size) - rooms.begin());
}

void restart(benchmark::State& state) {
  const Rooms rooms = load_rooms();
  World world(rulebook(), rooms, 0);
  while (state.KeepRunning()) world.start_room(largest(rooms));
}

void save_and_load(benchmark::State& state) {
  const Rooms rooms = load_rooms();
  World world(rulebook(), rooms, 0);
  world.start_room(largest(rooms));
  while (state.KeepRunning()) world.restore(State(world.state()));
}

/// What the slot's own thread does with a save, and what the start does with the file left last time.
void slot_file(benchmark::State& state) {
  const Rooms rooms = load_rooms();
  World world(rulebook(), rooms, 0);
  world.start_room(largest(rooms));
  while (state.KeepRunning()) benchmark::DoNotOptimize(decode_slot(encode_slot(world.state(), rooms), rooms));
}

/// A map with many fields that its reader does not know, their keys spelt with an escape or without. The
/// reader looks at each key for each field that it asks for, and an escape should cost about what a letter
/// does.
void unknown_keys(benchmark::State& state) {
  std::string text = R"({"type": "map", "orientation": "orthogonal", "width": 20, "height": 12, )"
                     R"("tilewidth": 60, "tileheight": 60, )";
  for (int i = 0; i < 100'000; ++i)
    append(text, state.range(0) != 0 ? "\"\\u0061" : "\"a_____", i, "\": 0, ");
  text += R"("layers": [{"type": "objectgroup", "name": "play", "objects": [)"
          R"({"type": "O_BALL", "x": 0, "y": 0, "point": true}]}]})";
  tiled::TilesetShelf tilesets;
  while (state.KeepRunning())
    benchmark::DoNotOptimize(parse_map(text, data_root() / "assets/rooms", {}, tilesets));
}

BENCHMARK(bare_loop)->Arg(10'000)->Arg(100'000)->Iterations(frames_per_run);
BENCHMARK(frame)->Arg(10'000)->Arg(100'000)->Iterations(frames_per_run);
BENCHMARK(frame_on_speed_portal)->Arg(10'000)->Arg(100'000)->Iterations(frames_per_run);
BENCHMARK(picture)->Arg(1'000)->Arg(100'000);
BENCHMARK(lips)
    ->ArgsProduct({{500, 4000}, {scattered, stacked, staggered, buried}})
    ->ArgNames({"strips", "arrangement"});
BENCHMARK(boards)->Arg(8)->Arg(64);
BENCHMARK(long_line)->Arg(2 << 10)->Arg(128 << 10);
BENCHMARK(marked_sign)->Arg(0)->Arg(1)->ArgName("marked");
BENCHMARK(accented_sign)->Arg(0)->Arg(1)->ArgName("accented");
BENCHMARK(restart);
BENCHMARK(save_and_load);
BENCHMARK(slot_file);
BENCHMARK(unknown_keys)->Arg(0)->Arg(1)->ArgName("escaped");

}  // namespace
}  // namespace zorvel

BENCHMARK_MAIN();
