// Runs the real zorvel-replay, from a copy beside a small room list of its own.

#include <sys/wait.h>

#include <sstream>

#include "files/paths.hpp"
#include "support/scratch.hpp"
#include "world/kinds.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Builds a fresh folder for each test and judges the program from outside. A run writes the input
// script, starts the copied program through the shell, and gathers its exit status, its standard
// error and its standard output, parsed as one Json value a line. Runs within a test share the
// work folder: a slot that one saves is there for the next, while the script and both outputs are
// overwritten.
constexpr const char* room_list = R"([{"name": "R_MENU_PRINCIPAL", "role": "screen", "file": "menu.tmj"},
    {"name": "R_LEVEL", "role": "level", "file": "level.tmj", "run": "run.txt"}])";

// The ball starts at rest on the floor: its shape is 54 high, so at y 573 its lower edge is at 573
// + 27 = 600, the floor's top.
const std::string ball_on_floor = point("O_BALL", 300, 573) + ',' + point("O_DECO_RARO_06") +
                                  R"(, {"type": "O_PISO_01", "x": 0, "y": 600, "width": 6000, "height": 60})";

class Replay : public testing::Test {
 protected:
  struct Outcome {
    int status = 0;
    std::vector<Json> lines;
    std::string errors;
  };

  Replay() {
    scratch.write(std::string(room_list_file), room_list);
    scratch.write("menu.tmj", map_with(point("object291", 600, 300)));
    scratch.write("level.tmj", map_with(ball_on_floor));
    create_directory(scratch.folder() / "bin");
    create_directory(scratch.folder() / "work");
    std::filesystem::copy(ZORVEL_REPLAY, scratch.folder() / "bin");
  }

  // The arguments go to the shell as they stand, so a caller must quote odd names itself. Relative
  // paths in them start from the work folder. An empty input leaves out the option altogether.
  Outcome run(const std::string& arguments, const std::string& input = "") {
    scratch.write("work/in.txt", input);
    const std::string command = "cd '" + scratch.folder().string() +
                                "/work' && ../bin/zorvel-replay >out 2>err " +
                                (input.empty() ? "" : "--input in.txt ") + arguments;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, from which the exit code has to be taken.
    Outcome outcome{WEXITSTATUS(status), {}, read_file(scratch.folder() / "work/err")};
    std::istringstream output(read_file(scratch.folder() / "work/out"));
    for (std::string line; std::getline(output, line);) outcome.lines.push_back(Json::parse(line));
    return outcome;
  }

  Scratch scratch;
};

/// Whenever it was written, a line names the program that wrote it.
auto is_one_line_with(const std::string& text) {
  return AllOf(testing::MatchesRegex("zorvel-replay: [^\n]*\n"), HasSubstr(text));
}

TEST_F(Replay, PrintsTheStartAndEveryFrame) {
  // The decoration, which has id 2, falls outside these kinds, hence the gap between ids 1 and 3
  // below.
  const Outcome outcome = run("--room R_LEVEL --show 9999,28-92,310");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.errors, "");
  // Frame 0 is the start, so 300 frames make 301 lines and a line's index is its frame number.
  ASSERT_EQ(outcome.lines.size(), 301);
  EXPECT_EQ(outcome.lines.back()["frame"], 300);
  // An object is given by its corner but listed by its centre: the floor's 6000 by 60 at 0,600
  // becomes 3000,630.
  EXPECT_EQ(outcome.lines[0], Json::parse(R"({"frame": 0, "room": "R_LEVEL", "view_angle": 0, "background": 1,
      "deaths": 0, "coins": 0, "events": [{"type": "room_start", "room": "R_LEVEL"}], "instances": [
      {"id": 1, "kind": 32, "x": 300, "y": 573, "hspeed": 0, "vspeed": 0, "sprite": "S_BALL", "image": 0,
       "tint": 16777215, "alpha": 1},
      {"id": 3, "kind": 310, "x": 3000, "y": 630, "hspeed": -15, "vspeed": 0, "sprite": "S_PISO_01", "image": 0,
       "tint": 16777215, "alpha": 1}]})"));
}

TEST_F(Replay, TheFrameThatEndsTheGameHasTheLastLine) {
  // The press lands on the object291 of the menu's map, and the game ends in frame 5, where the
  // button is up again.
  const Outcome outcome = run("--show none", "3 primary @600,300\n5");
  ASSERT_EQ(outcome.lines.size(), 6);
  EXPECT_EQ(outcome.lines[5]["events"], Json::parse(R"([{"type": "end"}])"));
  EXPECT_EQ(outcome.lines[5]["instances"], Json::array());
}

TEST_F(Replay, ListsKindsAndRooms) {
  EXPECT_THAT(run("--rooms").lines, ElementsAre(Json::parse(room_list)));
  const Json catalogue = run("--kinds").lines.at(0);
  EXPECT_EQ(catalogue["kinds"].size(), all_kinds().size());
  EXPECT_EQ(catalogue["sprites"].size(), all_sprites().size());
  EXPECT_EQ(catalogue["kinds"][32], Json::parse(R"({"number": 32, "name": "O_BALL", "solid": false,
      "sprite": "S_BALL", "size": [60, 60], "shape": [54, 54]})"));
  EXPECT_EQ(catalogue["sprites"]["S_BALL"], Json::parse(R"({"images": 8, "speed": 0.5})"));
}

TEST_F(Replay, BadInputIsOneLineAndStatusTwo) {
  scratch.write("work/bad.tmj", map_with(point("O_NOPE")));
  scratch.write("work/bad.txt", "1\n2 jump");
  for (const auto& [arguments, fault] : {
           std::pair{"--room R_NOPE", "R_NOPE"},
           {"--room gone.tmj", "gone.tmj: cannot be read"},
           {"--room bad.tmj", "bad.tmj: layer"},
           {"--room 'a\nb.tmj'", "b.tmj"},
           {"--input bad.txt", "bad.txt: line 2"},
           {"--input .", "not a regular file"},
           {"--frames -1", "--frames"},
           {"--frames", "--frames"},
           {"--seed 1x", "--seed"},
           {"--show 9-3", "--show"},
           {"--show 3,", "--show"},
           {"--bogus", "--bogus"},
       }) {
    // A line break within a file name must not split the message either, for the matcher allows
    // only the final one.
    const Outcome outcome = run(arguments);
    EXPECT_EQ(outcome.status, 2) << arguments;
    EXPECT_TRUE(outcome.lines.empty()) << arguments;
    EXPECT_THAT(outcome.errors, is_one_line_with(fault));
  }
}

TEST_F(Replay, PlayAfterALoadInAnotherProcessIsPlayAfterTheSave) {
  // The quotes in the name have to survive both the slot and the Json of the trace.
  scratch.write("work/\"odd\".tmj", map_with(ball_on_floor));
  const std::string options = "--room '\"odd\".tmj' --saves new/folder --frames 60";
  // The first run saves in frame 8 and the second loads in frame 1, so frame n of the one is frame
  // n - 7 of the other, and the press in frame 30 is repeated in frame 23. The second run is given
  // no seed.
  const Outcome saved = run(options + " --seed 5", "5 primary\n6\n8 a\n9\n30 primary");
  const Outcome loaded = run(options, "1 s\n2\n23 primary");
  EXPECT_EQ(saved.lines.at(8)["events"].back(), Json::parse(R"({"type": "save", "slot": "a"})"));
  EXPECT_EQ(loaded.lines.at(1)["events"].back(), Json::parse(R"({"type": "load", "slot": "a"})"));
  EXPECT_EQ(loaded.lines.at(1)["room"], "\"odd\"");
  for (std::size_t frame = 8; frame <= 60; ++frame) {
    ASSERT_EQ(loaded.lines.at(frame - 7)["instances"], saved.lines.at(frame)["instances"]) << frame;
  }
}

TEST_F(Replay, TroubleWithTheSlotIsOneLineAndPlayGoesOn) {
  const std::string options = "--room R_LEVEL --frames 20 ";
  scratch.write("work/saves/a.slot", "zorvel-slot 1\nroom R_LEVEL\n");
  // The first slot ends too early to be loaded; the second folder cannot be made, since /dev/null
  // is no folder.
  for (const auto& [saves, input] : {std::pair{"--saves saves", "2 s"}, {"--saves /dev/null/saves", "2 a"}}) {
    const Outcome outcome = run(options + saves, input);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.errors, is_one_line_with("a.slot"));
    EXPECT_EQ(outcome.lines, run(options, input).lines);
  }
  // A load that finds no slot at all is not trouble and prints nothing.
  EXPECT_EQ(run(options + "--saves empty", "2 s").errors, "");
}

}  // namespace
}  // namespace zorvel
