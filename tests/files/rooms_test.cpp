/*
 * Writes room lists and maps into a scratch folder and checks the rooms that load_rooms and
 * choose_room make of them. The fixture supplies a level and a practice map built on it; its load
 * writes the list beside them and reads the folder back. choose_room is tested apart, as it finds
 * a listed room by name or adds a map file to the rooms it is given. The remaining tests cover the
 * limits on placements, file size, names and paths.
 */
#include "files/rooms.hpp"

#include "support/scene.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<Kind> kinds_in(const Room& room) {
  std::vector<Kind> kinds;
  for (const Placement& placement : room.placements) kinds.push_back(placement.kind);
  return kinds;
}

// The width of 1 is there to be overruled: a map with a base takes its size from the base. `base`
// is pasted into the JSON unescaped, so it must hold no quote or backslash.
std::string based_on(const std::string& base, const std::string& objects = "") {
  return map_with(objects, R"({"width": 1, "properties": [{"name": "base", "value": ")" + base + "\"}]}");
}

/// The room that every list must have.
const std::string menu = R"({"name": "R_MENU_PRINCIPAL", "role": "screen", "file": "level.tmj"})";

// Each test gets a new fixture and so a folder of its own. level.tmj has to be there for most
// lists, because the menu entry names it.
class RoomFiles : public testing::Test {
 protected:
  RoomFiles() {
    scratch.write("level.tmj", map_with(point("SOUND_01") + ',' + point("O_BALL"),
                                        R"({"properties": [{"name": "background", "value": 7}]})"));
    scratch.write("practice.tmj", based_on("level.tmj", point("SOUND_PRACTICE")));
  }

  Rooms load(std::string_view list) {
    scratch.write(std::string(room_list_file), list);
    return load_rooms(scratch.folder());
  }

  Scratch scratch;
};

TEST_F(RoomFiles, AMapBuildsOnItsBaseAndReplacesOnlyItsMusic) {
  scratch.write("more.tmj", based_on("level.tmj", point("O_LIMITE")));
  const Rooms rooms = load(R"([{"name": "P", "role": "practice", "file": "practice.tmj"},
                               {"name": "M", "role": "screen", "file": "more.tmj"},
                               {"name": "L", "role": "level", "file": "level.tmj"}, )" +
                           menu + "]");
  // The base's placements come first, then the map's own. practice.tmj brings music, so SOUND_01
  // gives way to it; more.tmj brings none and keeps it. The level itself must come out unchanged
  // by the maps built on it.
  EXPECT_THAT(kinds_in(rooms[0]), ElementsAre(O_BALL, SOUND_PRACTICE));
  EXPECT_THAT(kinds_in(rooms[1]), ElementsAre(SOUND_01, O_BALL, O_LIMITE));
  EXPECT_THAT(kinds_in(rooms[2]), ElementsAre(SOUND_01, O_BALL));
  EXPECT_EQ(rooms[0].role, RoomRole::practice);
  EXPECT_EQ(rooms[0].background, 7);
  EXPECT_EQ(rooms[0].size, rooms[2].size);
}

TEST_F(RoomFiles, AFileJoinsAsALooseRoomEvenUnderAListedName) {
  Rooms rooms = load(R"([{"name": "level", "role": "level", "file": "level.tmj"}, )" + menu + "]");
  // A listed name wins and adds nothing. The path of the same file is added behind the two listed
  // rooms, at index 2, and named after the file without its extension.
  EXPECT_EQ(choose_room(rooms, "level"), 0);
  EXPECT_EQ(choose_room(rooms, scratch.folder() / "level.tmj"), 2);
  EXPECT_EQ(rooms[2].name, "level");
  EXPECT_EQ(rooms[2].role, RoomRole::loose);
}

TEST_F(RoomFiles, ABadBaseIsNamedWithItsMapAndAddsNoRoom) {
  // A base may not have a base. That rule also stops own.tmj, which names itself, from being
  // followed round for ever.
  for (const auto& [base, fault] : {std::pair{"gone.tmj", "gone.tmj: cannot be read"},
                                    {"practice.tmj", "practice.tmj: has a base of its own"},
                                    {"own.tmj", "own.tmj: has a base of its own"}}) {
    Rooms rooms;
    const std::string file = scratch.write("own.tmj", based_on(base));
    EXPECT_THAT(error_from<FileError>([&] { choose_room(rooms, file); }),
                AllOf(testing::StartsWith(file), HasSubstr(fault)));
    // The room may join the list only once its base has been read as well.
    EXPECT_TRUE(rooms.empty());
  }
}

/// Tiles are the shortest way to place many: a thousand rows of them.
std::string map_of_tiles(std::size_t count) {
  // `count` must be a multiple of 1000, or the cells would not match the tiles. For 20,000 the
  // width is 20, and the loop writes 19,999 tiles before the last one, which takes no comma.
  std::string tiles = "[";
  for (std::size_t i = 1; i < count; ++i) tiles += "1,";
  return map_with("", R"({"tilesets": [{"firstgid": 1, "tiles": [{"id": 0, "type": "O_PISO_01"}]}],
      "layers": [{"type": "tilelayer", "height": 1000, "width": )" +
                          std::to_string(count / 1000) + R"(, "data": )" + tiles + "1]}]}");
}

TEST_F(RoomFiles, ARoomPlacesNoMoreWithItsBaseThanAMapMay) {
  // The base is exactly full and passes by itself; the one ball on top goes over. So the message
  // must name over.tmj and not its base.
  scratch.write("full.tmj", map_of_tiles(most_placements));
  const std::string file = scratch.write("over.tmj", based_on("full.tmj", point("O_BALL")));
  Rooms rooms;
  EXPECT_THAT(error_from<FileError>([&] { choose_room(rooms, file); }),
              HasSubstr("over.tmj: places too many"));
}

TEST_F(RoomFiles, AListThatNamesAMapOverAndOverIsRefusedBeforeItFillsTheMemory) {
  scratch.write("many.tmj", map_of_tiles(20'000));
  Json list = Json::parse("[" + menu + "]");
  std::string spelling = "many.tmj";
  // Each round spells the same file differently, with one more "./" in front, and a thousand times
  // 20,000 tiles makes 20 million placements. The longest spelling is 2006 bytes, well within the
  // bound on paths, so the total is what gets refused.
  for (int i = 0; i < 1000; ++i) {
    list.push_back({{"name", "R_" + std::to_string(i)}, {"role", "level"}, {"file", spelling}});
    spelling.insert(0, "./");
  }
  EXPECT_THAT(error_from<FileError>([&] { load(list.dump()); }),
              HasSubstr("rooms.json: its rooms place too many instances between them"));
}

TEST_F(RoomFiles, ABadListIsRefused) {
  // Its size alone refuses it, so it need not take up the space.
  resize_file(scratch.write("huge.tmj", ""), largest_file + 1);
  // A loose room comes from a path and cannot be listed. The two entries named "A" have no usable
  // file, yet the message must be about the name. The last case shows that the menu's name is
  // matched with its case.
  for (const auto& [list, fault] : std::initializer_list<std::pair<std::string, const char*>>{
           {"[]", "rooms.json: must be an array of rooms"},
           {R"([{"name": "A", "role": "loose", "file": "level.tmj"}])", "entry 1: unknown role"},
           {R"([{"name": "A", "role": "level", "file": "gone.tmj"}, )" + menu + "]", "gone.tmj"},
           {R"([{"name": "A", "role": "level", "file": "huge.tmj"}, )" + menu + "]",
            "huge.tmj: is too large"},
           {R"([{"name": "A", "role": "level", "file": ""}, {"name": "A", "role": "level", "file": ""}])",
            "twice"},
           {R"([{"name": "A", "role": "level", "file": "level.tmj"}])",
            R"(rooms.json: lacks "R_MENU_PRINCIPAL")"},
           {R"([{"name": "r_menu_principal", "role": "screen", "file": "level.tmj"}])", "R_MENU_PRINCIPAL"},
       }) {
    EXPECT_THAT(error_from<FileError>([this, text = list] { load(text); }), HasSubstr(fault));
  }
}

/// A list of a level and the menu.
std::string entry(const std::string& name, const std::string& file = "level.tmj",
                  const std::string& run = "") {
  // The entry under test comes first, hence "entry 1" in the messages, and the menu follows so
  // that its absence is not the fault. Going through Json escapes whatever the name holds.
  const Json listed = {{"name", name}, {"role", "level"}, {"file", file}, {"run", run}};
  return Json::array({listed, Json::parse(menu)}).dump();
}

TEST_F(RoomFiles, ANameOrPathInTheListIsNoLongerThanItsBound) {
  const std::string longest_name(longest_room_name, 'N');
  // The run is not read at start, so any spelling will do; a file at the bound is looked for, and the
  // system finds no path that long below the folder.
  const std::string longest_run(longest_path, 'r');
  // 4087 characters and the nine of "level.tmj" make 4096. A row of slashes counts as one, so this
  // is a long spelling of ./level.tmj.
  std::string longest_file(longest_path - 9, '/');
  longest_file.front() = '.';
  longest_file.append("level.tmj");
  // Each bound is tried at its full length and one byte past it. The extra dot in front makes the
  // path 4097 bytes long.
  for (const auto& [list, fault] : std::initializer_list<std::pair<std::string, std::string>>{
           {entry(longest_name, "level.tmj", longest_run), "(accepted)"},
           {entry(longest_name + 'N', "level.tmj"), R"(: entry 1: "name" is longer than 256 bytes)"},
           {entry("A", longest_file), "level.tmj: cannot be read: File name too long"},
           {entry("A", std::string(".").append(longest_file)),
            R"(: entry 1: "file" is longer than 4096 bytes)"},
           {entry("A", "level.tmj", longest_run + 'r'), R"(: entry 1: "run" is longer than 4096 bytes)"},
       }) {
    EXPECT_THAT(error_from<FileError>([&] { load(list); }), testing::EndsWith(fault));
  }
}

/// A saved game names its room on a line, and a message shows it on one: there a name with a line break,
/// or a code that a terminal obeys, could not be told from another.
TEST_F(RoomFiles, ANameWithAControlCharacterIsRefused) {
  const std::string refused = R"(: entry 1: "name" holds a control character)";
  // The accepted names hold the neighbours of the refused ranges: space and ~ beside U+001F and
  // U+007F, U+00A0 after U+009F, and U+2027 and U+202A on either side of the two Unicode line
  // breaks.
  for (const auto& [name, fault] : std::initializer_list<std::pair<std::string, std::string>>{
           {"X/Y", "(accepted)"},
           {"X Y~", "(accepted)"},
           {"\u00a0\u00ff\u2027\u202a", "(accepted)"},
           {"X\nY", refused},
           {"X\r", refused},
           {"\tX", refused},
           {"\x01", refused},
           {"\x1f", refused},
           {"\x7f", refused},
           {"\u0080", refused},
           {"X\u0085Y", refused},
           {"\u009f", refused},
           {"X\u2028Y", refused},
           {"X\u2029", refused},
       }) {
    EXPECT_THAT(error_from<FileError>([&] { load(entry(name)); }), testing::EndsWith(fault)) << Json(name);
  }
}

}  // namespace
}  // namespace zorvel
