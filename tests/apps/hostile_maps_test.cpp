// Maps that anyone may have written, played in both programs: each plays to its last frame, or both
// refuse it at once, in one line.

#include <chrono>

#include "apps/window_test.hpp"

namespace zorvel {
namespace {

using namespace std::chrono_literals;

/// The tiles of a tileset of some megabytes, which a map names a thousand times; a floor tile's number
/// in the last of them.
constexpr int tiles = 100'000;
constexpr int named = 1000;
constexpr int floor_tile = 1 + (named - 1) * tiles + 5;

/// A map whose tilesets all name one file, under each of `spellings` in turn.
std::string map_naming(const std::vector<std::string>& spellings) {
  Json map = Json::parse(
      map_with(point("O_BALL", 300, 560) + ',' +
               Json{{"gid", floor_tile}, {"x", 0}, {"y", 660}, {"width", 1200}, {"height", 60}}.dump()));
  for (int i = 0; i < named; ++i) {
    map["tilesets"].push_back({{"firstgid", 1 + i * tiles}, {"source", spellings[i % spellings.size()]}});
  }
  return map.dump();
}

std::string large_tileset() {
  Json tileset{{"type", "tileset"}, {"image", "floor.png"}, {"tilecount", tiles}};
  for (int id = 0; id < tiles; ++id) tileset["tiles"].push_back({{"id", id}, {"type", "O_PISO_01"}});
  return tileset.dump();
}

class HostileMaps : public InAWindow {
 protected:
  struct Outcome {
    int status = 0;
    std::string errors;
  };

  /// Plays the map in each program for a second's frames; neither may take much longer.
  std::array<Outcome, 2> play(const std::string& map) {
    const Words options{"--room", map, "--frames", "30"};
    const auto started = std::chrono::steady_clock::now();
    Words replay{"sh", "-c", R"(exec "$0" "$@" >/dev/null)", ZORVEL_REPLAY};
    replay.insert(replay.end(), options.begin(), options.end());
    const Outcome replayed{Process(replay, file("replay")).status(), read_file(file("replay"))};
    start(options);
    const Outcome window{game_->status(), log()};
    // A thousand readings of the tileset take minutes; one takes well under a second.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 20s);
    return {replayed, window};
  }
};

TEST_F(HostileMaps, ALargeTilesetNamedAThousandTimesIsReadOnce) {
  scratch_.write("rooms/floor.tsj", large_tileset());
  const std::string folder = file("rooms").filename();
  const std::string map = scratch_.write(
      "rooms/many.tmj", map_naming({"floor.tsj", "./floor.tsj", "../" + folder + "/floor.tsj"}));
  for (const auto& [status, errors] : play(map)) {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(errors, "");
  }
}

TEST_F(HostileMaps, AMissingTilesetNamedAThousandTimesIsOneLine) {
  const std::string map = scratch_.write("many.tmj", map_naming({"gone.tsj"}));
  for (const auto& [status, errors] : play(map)) {
    EXPECT_EQ(status, bad_input_status);
    EXPECT_THAT(errors,
                testing::MatchesRegex("[^\n]*many.tmj: tileset 1: [^\n]*gone.tsj: cannot be read[^\n]*\n"));
  }
}

}  // namespace
}  // namespace zorvel
