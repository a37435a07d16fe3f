/*
 * Runs map texts through parse_map and checks either the placements that come out or the wording
 * of the refusal. Sound texts go through parse, refused ones through refusal_of, which makes the
 * same call and hands back the error's message. Most refusal tests patch a field or two of a sound
 * text, so that the fault can come from nothing else, and expect_refusals looks for the place and
 * the fault in the message. One test instead holds kinds.tsj against the program's own table of
 * kinds.
 */
#include "files/map.hpp"

#include <functional>

#include "files/bounds.hpp"
#include "files/paths.hpp"
#include "support/scene.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

// The shelf lives for one call, so a tileset read in one case cannot serve the next. R_ONE is the
// one room a map may name here, which is why R_NOPE is refused below.
Map parse(const std::string& text) {
  tiled::TilesetShelf tilesets;
  return parse_map(text, ZORVEL_ROOT "/assets/rooms", std::array{std::string("R_ONE")}, tilesets);
}

std::string refusal_of(const std::string& text) {
  return error_from([&] { parse(text); });
}

auto placed(Kind kind, Vec position, Vec scale = {1, 1}) {
  return AllOf(Field(&Placement::kind, kind), Field(&Placement::position, position),
               Field(&Placement::scale, scale));
}

// Bare fields without braces, so that a test can add more beside them. Gids 1 and 2 are tiles 0
// and 1, one named by "type" and one by "class"; 3 and 4 are in range but name no kind; 5 to 99
// belong to no tileset; from 100 on they are the tiles of kinds.tsj, so 132 is its tile 32.
const std::string tilesets = R"("tilesets": [
    {"firstgid": 1, "image": "sheet.png", "tilecount": 4,
     "tiles": [{"id": 0, "type": "O_PISO_01"}, {"id": 1, "class": "O_MINI_BALL"}]},
    {"firstgid": 100, "source": "kinds.tsj"}])";

// A point is its own position. A plain rectangle starts at its top left corner, so 600 wide and 30
// high at (0, 600) has its centre at (300, 615); a tile object stands on its bottom left corner,
// so the same numbers give (300, 585). Scale is measured against the kind's own 60 by 60: 600/60 =
// 10 and 30/60 = 0.5. Hidden objects are placed too.
TEST(Map, EachFormOfObjectHasItsOwnAnchor) {
  const Map map = parse(map_with(R"(
      {"type": "O_BALL", "x": 10.5, "y": -20, "point": true, "width": 0, "height": 0, "visible": false},
      {"type": "", "class": "O_PISO_01", "x": 0, "y": 600, "width": 600, "height": 30, "ellipse": false},
      {"gid": 1, "x": 0, "y": 600, "width": 600, "height": 30},
      {"gid": 3, "type": "O_BALL", "x": 0, "y": 60, "width": 60, "height": 60},
      {"gid": 132, "x": 60, "y": 60, "width": 60, "height": 60})",
                                 "{" + tilesets + "}"));
  EXPECT_EQ(map.size, (Size{1200, 720}));
  EXPECT_THAT(map.placements,
              ElementsAre(placed(O_BALL, {10.5, -20}), placed(O_PISO_01, {300, 615}, {10, 0.5}),
                          placed(O_PISO_01, {300, 585}, {10, 0.5}), placed(O_BALL, {30, 30}),
                          placed(O_BALL, {90, 30})));
}

// A tile stands on the bottom left corner of its cell and is not stretched to fill it. Gid 1 in
// column 1, row 0 of 100 by 50 cells starts at (100, 50); being 60 by 60, its centre is (130, 20).
// Gid 2 in column 0, row 1 starts at (0, 100) and is 40 by 40, so (20, 80).
TEST(Map, TilesKeepTheirOwnSizeAndComeRowByRowInLayerOrder) {
  const Map map = parse(map_with("", "{" + tilesets + R"(, "tilewidth": 100, "tileheight": 50, "layers": [
      {"type": "tilelayer", "width": 2, "height": 2, "data": [0, 1, 2, 0]},
      {"type": "objectgroup", "objects": [)" +
                                         point("O_BALL") + R"(]},
      {"type": "tilelayer", "width": 1, "height": 1, "encoding": "csv", "visible": false, "data": [1]}]})"));
  EXPECT_THAT(map.placements, ElementsAre(placed(O_PISO_01, {130, 20}), placed(O_MINI_BALL, {20, 80}),
                                          placed(O_BALL, {0, 0}), placed(O_PISO_01, {30, 20})));
}

TEST(Map, PropertiesGiveMotionRoomLabelAndBackground) {
  const Map map = parse(map_with(R"({"type": "O_BOTON_SALA", "x": 0, "y": 0, "point": true, "properties": [
      {"name": "speed", "type": "float", "value": 2.5}, {"name": "direction", "type": "int", "value": 90},
      {"name": "room", "type": "string", "value": "R_ONE"}, {"name": "label", "value": "[\"One\"]"}]},)" +
                                     point("O_BALL"),
                                 R"({"properties": [{"name": "background", "type": "int", "value": 12}]})"));
  EXPECT_EQ(map.background, 12);
  // Direction 90 points up while y grows downwards, hence the minus.
  EXPECT_EQ(map.placements[0].speed, (Vec{0, -2.5}));
  EXPECT_EQ(map.placements[0].room, "R_ONE");
  EXPECT_EQ(map.placements[0].label, "[\"One\"]");
  // Without the two properties there is no speed at all, which is not the same as a speed of zero.
  EXPECT_FALSE(map.placements[1].speed);
}

TEST(Map, ThePaletteHasEveryKindWithItsPicture) {
  const Json tiles = parse_json(read_file(ZORVEL_ROOT "/assets/rooms/kinds.tsj"))["tiles"];
  ASSERT_EQ(tiles.size(), all_kinds().size());
  for (const Json& tile : tiles) {
    // A tile's id is the number of its kind, so a new kind, or a new order of them, needs the same
    // change in kinds.tsj.
    const Kind kind = tile["id"];
    EXPECT_EQ(tile["type"], name_of(kind));
    EXPECT_EQ(tile["image"], "../sprites/" + std::string(name_of(sprite_of(kind))) + ".svg");
    EXPECT_EQ((Size{tile["imagewidth"], tile["imageheight"]}), look_of(kind).size);
  }
}

/// Changes to the fields of something sound, and what the refusal must say.
using Refusals = std::initializer_list<std::pair<const char*, const char*>>;

// In a merge patch null removes a field, and an array replaces the old one whole. So {"type":
// null} tests a missing type, not a null one.
std::string changed(const char* sound, const char* changes) {
  Json json = Json::parse(sound);
  json.merge_patch(Json::parse(changes));
  return json.dump();
}

/// The map that `map_of` makes of each change must be refused, with `place` and the fault.
void expect_refusals(const std::function<std::string(const char*)>& map_of, const std::string& place,
                     Refusals refusals) {
  for (const auto& [changes, fault] : refusals) {
    // The map is built before refusal_of runs, so a patch that is not JSON breaks the test instead
    // of passing for a refusal. An empty place matches any message.
    EXPECT_THAT(refusal_of(map_of(changes)), AllOf(HasSubstr(place), HasSubstr(fault))) << changes;
  }
}

TEST(Map, RefusesAnObjectByItsIdAndFault) {
  const auto object = [](const char* changes) {
    const char* sound = R"({"id": 7, "type": "O_BALL", "x": 0, "y": 0, "width": 60, "height": 60})";
    return map_with(changed(sound, changes), "{" + tilesets + "}");
  };
  // 2147483649 is 2^31 + 1: gid 1 with the top bit set, which Tiled uses for a flip. Gid 3 gives
  // "no kind" because its tileset covers it without typing it, whereas gid 5 lies past that
  // tileset's end. The line break in "a\nb" must come out as a question mark.
  expect_refusals(
      object, R"(layer "play": object 7: )",
      {
          {R"({"type": "O_NOPE"})", R"(unknown kind "O_NOPE")"},
          {R"({"type": "a\nb"})", R"(unknown kind "a?b")"},
          {R"({"type": null})", "no kind"},
          {R"({"type": null, "gid": 3})", "no kind"},
          {R"({"type": 32})", "must be a string"},
          {R"({"gid": 5})", "gid 5"},
          {R"({"gid": 2147483649})", "flipped"},
          {R"({"gid": -1})", "gid"},
          {R"({"x": null})", R"("x" is missing)"},
          {R"({"y": "5"})", "must be a number"},
          {R"({"x": 1e300})", "too large"},
          {R"({"width": 0})", "without area"},
          {R"({"height": -60})", "without area"},
          {R"({"rotation": 90})", "rotation"},
          {R"({"ellipse": true})", "ellipse"},
          {R"({"polygon": []})", "polygon"},
          {R"({"polyline": []})", "polyline"},
          {R"({"text": {"text": "hi"}})", "text"},
          {R"({"template": "a.tx"})", "template"},
          {R"({"properties": {"speed": 1}})", "must be an array"},
          {R"({"properties": [{"name": "sped", "value": 1}]})", "sped"},
          {R"({"properties": [{"name": "speed", "value": 1}]})", "together"},
          {R"({"properties": [{"name": "direction", "value": 1}]})", "together"},
          {R"({"properties": [{"name": "speed", "type": "string", "value": 1}]})", "must have type"},
          {R"({"properties": [{"name": "room", "value": "R_NOPE"}]})", R"(unknown room "R_NOPE")"},
          {R"({"properties": [{"name": "label", "value": ""}, {"name": "label", "value": ""}]})", "twice"},
      });
}

TEST(Map, ALabelIsReadUpToItsBoundAndRefusedPastIt) {
  constexpr std::size_t bound = longest_label;
  for (const std::size_t length : {bound - 1, bound, bound + 1}) {
    // Exactly `length` bytes once decoded. In the JSON the line break takes two characters, so the
    // bound must count the decoded label and not its spelling.
    const std::string label = std::string(length - 1, 'W') + '\n';
    // The extra braces make the properties an array of one object; with one pair fewer they would
    // be an object, which is refused.
    const std::string map =
        map_with(Json{{"id", 7},
                      {"type", "O_V_02"},
                      {"x", 0},
                      {"y", 0},
                      {"width", 360},
                      {"height", 72},
                      {"properties", {{{"name", "label"}, {"type", "string"}, {"value", label}}}}}
                     .dump());
    if (length <= bound) {
      EXPECT_EQ(parse(map).placements.at(0).label, label) << length;
    } else {
      EXPECT_THAT(refusal_of(map),
                  AllOf(HasSubstr("object 7"), HasSubstr("\"label\" is longer than 131072 bytes")));
    }
  }
}

TEST(Map, RefusesALayerByItsNameAndFault) {
  const auto layer = [](const char* changes) {
    const char* sound = R"({"type": "tilelayer", "name": "ground", "width": 2, "height": 1, "data": [0, 0]})";
    return map_with("", R"({"layers": [)" + changed(sound, changes) + "]}");
  };
  // Objects are counted from 1 in messages, but columns and rows from 0, so the second number of
  // the data is column 1, row 0. 1073741825 is 2^30 + 1, gid 1 with another flip bit.
  expect_refusals(layer, R"(layer "ground": )",
                  {
                      {R"({"type": "group"})", "group"},
                      {R"({"type": "imagelayer"})", "imagelayer"},
                      {R"({"type": null})", "type"},
                      {R"({"type": "objectgroup", "objects": [5]})", "object at position 1"},
                      {R"({"offsety": 0.5})", "offsety"},
                      {R"({"parallaxx": 2})", "parallax"},
                      {R"({"encoding": "base64", "data": "AAAA"})", "base64"},
                      {R"({"encoding": "base64", "compression": "zlib"})", "zlib"},
                      {R"({"properties": [{"name": "speed", "value": 1}]})", "speed"},
                      {R"({"data": [0]})", "1 tiles for 2 cells"},
                      {R"({"width": 1e9, "height": 1e9})", "cells"},
                      {R"({"data": [0, 1]})", "column 1, row 0: no tileset"},
                      {R"({"data": [0, 0.5]})", "whole number"},
                      {R"({"data": [1073741825, 0]})", "flipped"},
                  });
}

TEST(Map, RefusesWhatIsWrongWithTheWhole) {
  // These faults belong to no layer, so no place is asked for. Background 13 is just past the 12
  // accepted above. /dev/zero never ends, so it has to be refused for its type before it is read.
  // Each control character in the tileset's name is two bytes in UTF-8 and shows as two question
  // marks.
  expect_refusals(
      [](const char* changes) { return map_with("", changes); }, "",
      {
          {R"({"type": "tileset"})", "tileset"},
          {R"({"orientation": "isometric"})", "isometric"},
          {R"({"infinite": true})", "infinite"},
          {R"({"layers": null})", "layers"},
          {R"({"width": 0})", "width"},
          {R"({"width": 1e9, "tilewidth": 1e9})", "too large"},
          {R"({"properties": [{"name": "background", "value": 13}]})", "background"},
          {R"({"properties": [{"name": "background", "value": 0}]})", "background"},
          {R"({"properties": [{"name": "backgrund", "value": 2}]})", "backgrund"},
          {R"({"properties": [{"name": "base", "value": "../a.tmj"}]})", "bare name"},
          {R"({"tilesets": [{"firstgid": 1, "source": "gone.tsj"}]})", "gone.tsj"},
          {R"({"tilesets": [{"firstgid": 1, "source": "kinds.tsx"}]})", "XML"},
          {R"({"tilesets": [{"firstgid": 1, "source": "/dev/zero"}]})", "regular file"},
          {R"({"tilesets": [{"firstgid": 1, "source": "\u009b2J\u0085.tsj"}]})",
           "/??2J??.tsj: cannot be read"},
          {R"({"tilesets": [{"firstgid": 1}, {"firstgid": 1}]})", "firstgid"},
          {R"({"tilesets": [{"firstgid": 1, "objectalignment": "center"}]})", "objectalignment"},
          {R"({"tilesets": [{"firstgid": 1, "tileoffset": {"x": 0, "y": 4}}]})", "tileoffset"},
          {R"({"tilesets": [{"firstgid": 1, "tiles": [{"id": 0, "properties": [{"name": "speed"}]}]}]})",
           "speed"},
      });
}

TEST(Map, RefusesWhatIsNoJsonObject) {
  // The texts are std::string because one holds a zero byte, at which a plain C string would end.
  // What comes before that byte is a sound map, so a reader that stopped there would accept it.
  // The million brackets must be refused by their depth, before recursion uses up the stack.
  const std::pair<std::string, const char*> cases[] = {
      {"", "JSON"},
      {"[]", "JSON object"},
      {"{\n\"width\": ", "line 2"},
      {R"({"width": NaN})", "JSON"},
      {R"({"width": 1e999})", "overflow"},
      {map_with("") + '\0' + "junk", "zero byte"},
      {std::string(1'000'000, '['), "nested"},
  };
  for (const auto& [text, fault] : cases) EXPECT_THAT(refusal_of(text), HasSubstr(fault));
}

}  // namespace
}  // namespace zorvel
