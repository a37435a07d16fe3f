// Files of many small values, which a tree of the parser's would hold at tens of times their size.

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "files/rooms.hpp"
#include "files/settings.hpp"
#include "files/slot_format.hpp"
#include "rulebook/rulebook.hpp"
#include "support/scratch.hpp"
#include "world/world.hpp"

namespace zorvel {
namespace {

constexpr std::size_t megabyte = 1 << 20;

/// About `size` bytes of empty objects, as the elements of an array.
std::string empty_objects(std::size_t size) {
  std::string objects = "{}";
  objects.reserve(size);
  while (objects.size() + 3 <= size) objects += ",{}";
  return objects;
}

/// A map that places one ball, with a field of some megabytes that no reader looks at.
std::string map_with_unused(std::size_t size) {
  return map_with(point("O_BALL")).insert(1, R"("unused": [)" + empty_objects(size) + "],");
}

struct Outcome {
  std::string message;  ///< What the reading threw, or "(accepted)".
  double megabytes;     ///< The most memory that the reading took at once.
};

/// A line of /proc/self/status, such as the memory that this process holds, in kilobytes.
long kilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size()));
  }
  return 0;
}

/// Reads in a child process of its own, so that the peak is the reading's alone.
Outcome read_apart(const std::function<void()>& read) {
  std::array<int, 2> pipe_ends{};
  EXPECT_EQ(pipe(pipe_ends.data()), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    // Memory that the test has freed could otherwise be taken unseen, or pass for the reading's peak.
    malloc_trim(0);
    std::ofstream peak("/proc/self/clear_refs");
    const bool reset = static_cast<bool>(peak << '5' << std::flush);
    const long before = kilobytes("VmRSS:");
    const std::string message = reset ? error_from<std::exception>(read) : "(the peak cannot be reset)";
    const std::string report = std::to_string(kilobytes("VmHWM:") - before) + ' ' + message;
    _exit(write(pipe_ends[1], report.data(), report.size()) == std::ssize(report) ? 0 : 1);
  }
  close(pipe_ends[1]);
  std::string report;
  std::array<char, 4096> piece{};
  while (const ssize_t count = ::read(pipe_ends[0], piece.data(), piece.size())) {
    if (count < 0) break;
    report.append(piece.data(), static_cast<std::size_t>(count));
  }
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
  const std::size_t space = report.find(' ');
  if (space == std::string::npos) return {report, 0};
  return {report.substr(space + 1), std::stod(report.substr(0, space)) / 1024};
}

/// Each file is this large. A reader holds its text, and little more than what it keeps of it.
constexpr std::size_t file_size = 8 * megabyte;
constexpr double most_megabytes = 2.0 * file_size / megabyte;

TEST(LargeFiles, EachReaderTakesAFewTimesTheFileWhateverItHolds) {
  const Scratch scratch;
  const std::string objects = empty_objects(file_size);
  const std::string junk_map = scratch.write("junk.tmj", R"({"junk": [)" + objects + "]}");
  const std::string empty_layer = scratch.write("layer.tmj", map_with(objects));
  const std::string unused = scratch.write("unused.tmj", map_with_unused(file_size));
  const std::string tileset = scratch.write("junk.tsj", R"({"tiles": [)" + objects + "]}");
  const std::string naming =
      scratch.write("naming.tmj", map_with("", R"({"tilesets": [{"firstgid": 1, "source": "junk.tsj"}]})"));
  const std::string list = scratch.write("assets/rooms/rooms.json", "[" + objects + "]");
  const std::string settings = scratch.write("settings.json", R"({"youtube": [)" + objects + "]}");

  const auto load_map = [](const std::string& file) {
    return [file] {
      Rooms none;
      choose_room(none, file);
    };
  };
  const struct {
    const char* file;
    std::function<void()> read;
    std::string refusal;
  } cases[] = {
      {"a map of other things", load_map(junk_map), junk_map + R"(: "tilewidth" is missing)"},
      {"a map whose objects are empty", load_map(empty_layer),
       empty_layer + R"(: layer "play": object at position 1: no kind: it has neither a type nor a class)"},
      {"a map with a large field of no use", load_map(unused), "(accepted)"},
      {"a tileset whose tiles are empty", load_map(naming),
       naming + ": tileset 1: " + tileset + R"(: "id" is missing)"},
      {"a room list whose entries are empty", [&] { load_rooms(scratch.folder()); },
       list + R"(: entry 1: "role" is missing)"},
      {"settings with a list for an address", [&] { load_settings(ZORVEL_ROOT, scratch.folder()); },
       settings + R"(: "youtube" must be a string)"},
  };
  for (const auto& [file, read, refusal] : cases) {
    const Outcome outcome = read_apart(read);
    EXPECT_EQ(outcome.message, refusal) << file;
    EXPECT_LT(outcome.megabytes, most_megabytes) << file;
  }
}

TEST(LargeFiles, AMapRefusedInOrAfterALongTokenTakesAFewTimesTheFile) {
  const Scratch scratch;
  const std::string run = R"("unused": ")" + std::string(file_size, 'a');
  const struct {
    const char* fault;
    std::string field;
  } cases[] = {
      {"half of a pair", run + R"(\ud800",)"},
      {"a raw tab", run + "\t\","},
      {"a bad escape", run + R"(\x",)"},
      {"a word after it", run + R"(" x,)"},
      {"where no string may be", R"("unused": [1 ")" + std::string(file_size, 'a') + R"("],)"},
      {"a number with no digit after its exponent", R"("unused": 1.)" + std::string(file_size, '5') + "e,"},
      {"a number too large", R"("unused": )" + std::string(file_size, '9') + ","},
  };
  for (const auto& [fault, field] : cases) {
    const std::string text = map_with(point("O_BALL")).insert(1, field);
    const std::string file = scratch.write("refused.tmj", text);
    const Outcome outcome = read_apart([&] {
      Rooms none;
      choose_room(none, file);
    });
    EXPECT_EQ(outcome.message, file + ": " + error_from([&] { parse_json(text); })) << fault;
    EXPECT_LT(outcome.megabytes, most_megabytes) << fault;
  }
}

TEST(LargeFiles, AListOfManyLargeMapsTakesAFewOfThemAtOnce) {
  const Scratch scratch;
  Json list = Json::array();
  for (int i = 0; i < 16; ++i) {
    const std::string name = "map_" + std::to_string(i) + ".tmj";
    scratch.write(name, map_with_unused(file_size / 2));
    list.push_back({{"name", i == 0 ? "R_MENU_PRINCIPAL" : name}, {"role", "level"}, {"file", name}});
  }
  scratch.write(std::string(room_list_file), list.dump());
  const Outcome outcome = read_apart([&] {
    if (load_rooms(scratch.folder()).size() != 16) throw std::runtime_error("rooms are missing");
  });
  EXPECT_EQ(outcome.message, "(accepted)");
  // The address sanitizer holds freed memory back, so that there the maps that were read add up.
#ifndef __SANITIZE_ADDRESS__
  EXPECT_LT(outcome.megabytes, most_megabytes);
#endif
}

/// A map of a ball and `count` signs, each lettered with `size` bytes.
std::string map_with_signs(int count, std::size_t size) {
  Json sign = Json::parse(point("O_V_03"));
  sign["properties"] = {{{"name", "label"}, {"type", "string"}, {"value", std::string(size, 'x')}}};
  std::string objects = point("O_BALL");
  for (int i = 0; i < count; ++i) objects += ',' + sign.dump();
  return map_with(objects);
}

TEST(LargeFiles, RoomsThatNameOneMapOrBuildOnItHoldItsSignsOnceInPlayToo) {
  const Scratch scratch;
  // Labels have a bound of their own, so the map's megabytes are in many of them.
  constexpr int signs = 20;
  constexpr std::size_t label_size = 100'000;
  scratch.write("sign.tmj", map_with_signs(signs, label_size));
  // Half the rooms name the map, half build on it with a map of their own.
  Json list = Json::array();
  for (int i = 0; i < 40; ++i) {
    std::string file = "sign.tmj";
    if (i % 2 == 1) {
      file = "on_sign_" + std::to_string(i) + ".tmj";
      scratch.write(
          file, map_with(point("O_LIMITE"), R"({"properties": [{"name": "base", "value": "sign.tmj"}]})"));
    }
    list.push_back({{"name", i == 0 ? "R_MENU_PRINCIPAL" : "R_" + std::to_string(i)},
                    {"role", "level"},
                    {"file", file}});
  }
  scratch.write(std::string(room_list_file), list.dump());
  const Outcome outcome = read_apart([&] {
    const Rooms rooms = load_rooms(scratch.folder());
    World world(rulebook(), rooms, 0);
    for (std::size_t room = 0; room < rooms.size(); ++room) {
      const auto& placements = rooms[room].placements;
      if (std::ranges::count_if(placements, [](const Placement& each) {
            return std::string_view(each.label).size() == label_size;
          }) != signs)
        throw std::runtime_error("room " + std::to_string(room) + " lacks its signs");
      // Entering a room, and saving and loading there, each make what they need of its placements.
      world.start_room(room);
      world.restore(decode_slot(encode_slot(world.state(), rooms), rooms));
    }
  });
  EXPECT_EQ(outcome.message, "(accepted)");
  EXPECT_LT(outcome.megabytes, most_megabytes);
}

}  // namespace
}  // namespace zorvel
