// A saved game may hold as many figures as two full rooms, and all of them may stand in view.

#include "apps/window_test.hpp"
#include "files/rooms.hpp"
#include "files/slot_format.hpp"
#include "support/scene.hpp"

namespace zorvel {
namespace {

/// Level 1 after its first frame, with `boards` more signs across the view: each as wide as the view and
/// two pixels high, so that a driver that fills pixels has each cross many of its tiles, yet little to fill.
std::string crowded_slot(const Rooms& rooms, int boards) {
  SaveSlot slot;
  Game game(rulebook(), rooms, slot, 0, *find_room(rooms, "R_NIVEL_01"));
  game.run_frame({});
  State state = game.world().state();
  for (int board = 0; board < boards; ++board) {
    Instance& it = state.instances.emplace_back();
    it.position = {640, 20.0 + board % 680};
    it.scale = {3.5, 0.03};
    it.kind = O_V_01;
    it.sprite = sprite_of(O_V_01);
    it.id = state.next_id++;
  }
  return encode_slot(state, rooms);
}

/// Beyond what the same level costs without them, which is the window's own. Their draws all at once took
/// over a hundred.
constexpr double most_megabytes_for_boards = 40;

/// The address sanitizer holds back what was freed, up to a quarter of a gigabyte by default: here the
/// trace's frames of many figures, which are nothing that the window keeps.
const std::string sanitizer_options = "ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16";

TEST_F(InAWindow, ASavedGameOfManyFiguresInViewCostsTheWindowLittleMoreMemory) {
  const Rooms rooms = load_rooms();
  const std::string slots[] = {crowded_slot(rooms, 0), crowded_slot(rooms, 20'000)};
  const Words options{"--room",   "R_NIVEL_01", "--input", scratch_.write("load", "2 s\n3\n"),
                      "--frames", "4",          "--saves", file("saves")};
  const struct {
    const char* name;
    Words choice;
  } renderers[] = {{"the usual renderer", {}},
                   {"the GLES renderer", {"SDL_RENDER_DRIVER=opengles2"}},
                   {"the software renderer", {"SDL_RENDER_DRIVER=software"}}};
  for (const auto& [renderer, choice] : renderers) {
    std::vector<double> peaks;
    for (const std::string& slot : slots) {
      scratch_.write("saves/a.slot", slot);
      Words changes = choice;
      changes.push_back(sanitizer_options);
      start(options, changes);
      EXPECT_EQ(game_->status(), 0) << renderer;
      EXPECT_THAT(read_file(file("trace")), testing::HasSubstr(R"({"type":"load","slot":"a"})")) << renderer;
      peaks.push_back(game_->peak_megabytes());
    }
    EXPECT_LT(peaks[1] - peaks[0], most_megabytes_for_boards) << renderer;
  }
}

}  // namespace
}  // namespace zorvel
