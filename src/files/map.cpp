/*
 * Turns the text of one Tiled map into a size, an optional background, the name of a base map and
 * a flat list of placements. parse_map checks the map's own fields first, then loads its tilesets,
 * then hands both to a LayerReader that walks the layers in file order. Tile layers and object
 * layers take different routes to a kind, a centre and a scale, but both end in add, which holds
 * the one limit on their number. Nested in_place calls surround each layer, object and tile, with
 * a description of the element being read.
 */
#include "files/map.hpp"

#include <algorithm>

#include "files/bounds.hpp"
#include "files/error.hpp"
#include "files/tiled.hpp"
#include "files/tilesets.hpp"
#include "world/state.hpp"

namespace zorvel {
namespace {

using namespace tiled;

/// An element of a list, for a message: by its field `key` if it has one, else by its position, which
/// counts from 0.
std::string describe(std::string noun, const JsonValue& element, const char* key, std::size_t position) {
  if (element.is_object()) {
    const std::optional<JsonValue> label = Fields(element).find(key);
    if (label && label->is_number()) return noun.append(" ").append(label->tree().dump());
    if (label && label->is_string()) return noun.append(" ").append(quote(label->tree().get<std::string>()));
  }
  // The position counts from 0 in the loops but from 1 in messages, so the first layer without a
  // name is "layer at position 1".
  return noun.append(" at position ").append(std::to_string(position + 1));
}

/// Turns a map's layers into placements.
class LayerReader {
 public:
  LayerReader(const Tilesets& tilesets, Size cell, std::span<const std::string> room_names)
      : tilesets_(tilesets), cell_(cell), room_names_(room_names) {}

  // Callable only on an expiring reader, because it moves the collected placements out; a second
  // call would not start from a sound list.
  std::vector<Placement> read(const Elements& layers) && {
    std::size_t position = 0;
    for (const JsonValue& layer : layers) {
      in_place([&] { return describe("layer", layer, "name", position); },
               [&] { read_layer(Fields(layer)); });
      ++position;
    }
    return std::move(placements_);
  }

 private:
  /// Whether a layer is visible, and how opaque, is only the author's way of working: it all counts.
  void read_layer(const Fields& layer) {
    allow_only(layer, "type", {"tilelayer", "objectgroup"});
    // These are the values that leave a layer where it is: no offset, and a parallax factor of 1,
    // which moves it along with the view. Nothing below takes account of any other, so the
    // placements would not match what the editor shows.
    for (const char* key : {"x", "y", "offsetx", "offsety"}) allow_only(layer, key, 0);
    for (const char* key : {"parallaxx", "parallaxy"}) allow_only(layer, key, 1);
    forbid(layer, {"chunks", "tintcolor"});
    forbid_properties(layer);
    if (layer.text("type") == "tilelayer") return read_tiles(layer);

    std::size_t position = 0;
    for (const JsonValue& object : layer.list("objects")) {
      in_place([&] { return describe("object", object, "id", position); },
               [&] { read_object(Fields(object)); });
      ++position;
    }
  }

  void read_tiles(const Fields& layer) {
    // Looked at before the encoding, so that a compressed layer is refused by the name of its
    // compression and not merely for its encoding.
    if (const std::string packing = layer.text("compression", ""); !packing.empty()) {
      refuse("base64 encoding with compression " + quote(packing));
    }
    allow_only(layer, "encoding", {"csv"});
    const std::int64_t width = layer.integer("width", 1);
    const std::int64_t cells = width * layer.integer("height", 1);
    const Elements data = layer.list("data");
    // The count is unsigned and the product signed, so they are compared by value. The match also
    // guards the division below: if there is a tile to loop over, cells is not 0, and so neither
    // is width.
    if (const std::size_t count = data.size(); std::cmp_not_equal(count, cells)) {
      throw Fault("\"data\" has " + std::to_string(count) + " tiles for " + std::to_string(cells) + " cells");
    }
    std::int64_t i = 0;
    for (const JsonValue& tile : data) {
      // Tiles are stored row by row from the top left. In a layer 20 wide, tile 45 is in column 5,
      // row 2.
      const std::int64_t column = i % width;
      const std::int64_t row = i / width;
      in_place([&] { return "column " + std::to_string(column) + ", row " + std::to_string(row); },
               [&] { read_tile(as_gid(tile), column, row); });
      ++i;
    }
  }

  void read_tile(Gid gid, std::int64_t column, std::int64_t row) {
    if (gid == 0) return;
    const Kind kind = kind_of("", gid);
    const Size size = look_of(kind).size;
    // A tile sits on the bottom-left corner of its cell, and a larger picture reaches up and to
    // the right. As y grows downwards, the bottom edge is at row + 1. With cells of 32 by 32, a 64
    // by 64 picture in column 2, row 3 has its corner at (64, 128) and its centre at (96, 96).
    const Vec bottom_left{static_cast<double>(column) * cell_.width,
                          static_cast<double>(row + 1) * cell_.height};
    add({.kind = kind, .position = bottom_left + Vec{size.width, -size.height} / 2});
  }

  void read_object(const Fields& object) {
    forbid(object, {"template", "ellipse", "capsule", "polygon", "polyline", "text"});
    allow_only(object, "rotation", 0);
    // An object without a gid gets 0, the same number that marks an empty cell, so kind_of looks
    // up no tile for it.
    const Gid gid = object.has("gid") ? as_gid(object.at("gid")) : 0;
    Placement placement{.kind = kind_of(type_of(object), gid)};
    placement.position = {object.number("x"), object.number("y")};
    // A point keeps its x and y as its position and its scale untouched. For the others the kind
    // must already be set, since its picture gives the scale.
    if (!object.flag("point")) fit_to_area(placement, object, gid != 0);
    read_properties(placement, object);
    add(std::move(placement));
  }

  /// A tile object's x and y are its bottom-left corner, a rectangle's its top-left.
  static void fit_to_area(Placement& placement, const Fields& object, bool is_tile) {
    const Size area{object.number("width", 0), object.number("height", 0)};
    if (area.width < tolerance || area.height < tolerance) {
      throw Fault(std::string(is_tile ? "a tile" : "a rectangle") +
                  " without area: it needs a width and a height");
    }
    const Size picture = look_of(placement.kind).size;
    // Moves from the corner to the centre, upwards for a tile and downwards for a rectangle. At
    // (100, 200) with an area of 64 by 32, a tile is centred on (132, 184) and a rectangle on
    // (132, 216); over a 32 by 32 picture either is scaled by 2 and 1.
    placement.position = placement.position + Vec{area.width, is_tile ? -area.height : area.height} / 2;
    placement.scale = {area.width / picture.width, area.height / picture.height};
  }

  void read_properties(Placement& placement, const Fields& object) const {
    const Properties properties(
        object, {{"direction", "float"}, {"speed", "float"}, {"room", "string"}, {"label", "string"}});
    const JsonValue* direction = properties.find("direction");
    const JsonValue* speed = properties.find("speed");
    if (direction && speed) {
      placement.speed = velocity(as_number(*direction, "direction"), as_number(*speed, "speed"));
    } else if (direction || speed) {
      throw Fault(R"(properties "direction" and "speed" must be given together)");
    }
    if (const JsonValue* label = properties.find("label")) {
      placement.label = bounded_text(as_text(*label, "label"), "label", longest_label);
    }
    if (const JsonValue* room = properties.find("room")) {
      placement.room = as_text(*room, "room");
      // A binary search needs the names in ascending order; in an unsorted list it could miss a
      // room that is there.
      if (!std::ranges::binary_search(room_names_, placement.room))
        throw Fault("unknown room " + quote(placement.room));
    }
  }

  // The object's own type wins over its tile's. Cells of a tile layer pass an empty type, so there
  // the tileset alone decides.
  Kind kind_of(std::string_view own_type, Gid gid) const {
    const std::string_view tile_type = gid == 0 ? "" : tilesets_.type_of_tile(gid);
    if (own_type.empty() && tile_type.empty()) throw Fault("no kind: it has neither a type nor a class");
    return kind_called(own_type.empty() ? tile_type : own_type);
  }

  void add(Placement placement) {
    // Checked before the insertion, so a map may hold exactly most_placements. This counts one map
    // without its base; MapShelf::make_room checks the sum of the two.
    if (placements_.size() == most_placements) throw Fault("the map places too many instances");
    placements_.push_back(std::move(placement));
  }

  const Tilesets& tilesets_;
  Size cell_;
  std::span<const std::string> room_names_;  ///< Sorted.
  std::vector<Placement> placements_;
};

void read_map_properties(Map& map, const Fields& fields) {
  const Properties properties(fields, {{"background", "int"}, {"base", "string"}});
  // Without the property the background stays empty rather than taking a default, which lets
  // make_room fall back on the base's.
  if (const JsonValue* background = properties.find("background")) {
    map.background = static_cast<int>(as_integer(*background, "background", 1, background_count));
  }
  if (const JsonValue* base = properties.find("base")) {
    map.base = as_text(*base, "base");
    if (!map.base.ends_with(".tmj") || map.base.find('/') != std::string::npos) {
      throw Fault("base " + quote(map.base) + " must be the bare name of a .tmj file");
    }
  }
}

}  // namespace

Map parse_map(std::string_view text, const std::filesystem::path& folder,
              std::span<const std::string> room_names, TilesetShelf& shelf) {
  const Fields fields(read_json(text));
  allow_only(fields, "type", {"map"});
  allow_only(fields, "orientation", {"orthogonal"});
  if (fields.flag("infinite")) refuse("an infinite map");

  // Converted to double before the sizes are multiplied, so a huge map cannot overflow an integer
  // and instead meets the limit below. For example, 25 cells of 32 make a width of 800.
  const auto length = [&](const char* key) { return static_cast<double>(fields.integer(key, 1)); };
  const Size cell{length("tilewidth"), length("tileheight")};
  Map map;
  map.size = {length("width") * cell.width, length("height") * cell.height};
  if (std::max(map.size.width, map.size.height) > largest_number)
    throw Fault("its width or height is too large");
  read_map_properties(map, fields);
  const Tilesets tilesets(fields, folder, shelf);
  map.placements = LayerReader(tilesets, cell, room_names).read(fields.list("layers"));
  return map;
}

}  // namespace zorvel
