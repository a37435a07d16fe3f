/*
 * Turns a map's "tilesets" list into a lookup from gid to the name of a tile's kind. The
 * `Tilesets` constructor parses an inline entry on the spot and gets an external one from the
 * shelf, and files each under its first gid. `type_of_tile` later picks the tileset that a gid
 * falls in. Parsed tilesets are immutable and shared, so the shelf's mutex guards only its map of
 * futures.
 */
#include "files/tilesets.hpp"

#include <limits>

#include "files/error.hpp"
#include "files/paths.hpp"
#include "files/tiled.hpp"

namespace zorvel::tiled {
namespace {

/// The four bits above it say how a tile is flipped.
constexpr Gid highest_gid = (1 << 28) - 1;

/// Far more than any map needs, and few enough that naming them costs a map little.
constexpr std::size_t most_tilesets = 1000;

Tileset read(const Fields& tileset) {
  allow_only(tileset, "type", {"tileset"});
  allow_only(tileset, "objectalignment", {"unspecified", "bottomleft"});
  allow_only(tileset, "tilerendersize", {"tile"});
  allow_only(tileset, "fillmode", {"stretch"});
  if (tileset.has("tileoffset")) {
    const Fields offset(tileset.at("tileoffset"));
    if (offset.number("x", 0) != 0 || offset.number("y", 0) != 0) refuse("a tileoffset");
  }

  Tileset tiles;
  // Without an "image" the count stays 0, and only the ids listed under "tiles" exist.
  if (tileset.has("image") && tileset.has("tilecount")) tiles.count = tileset.integer("tilecount", 0);
  for (const JsonValue& each : tileset.list_or_none("tiles")) {
    const Fields tile(each);
    const std::int64_t id = tile.integer("id", 0, highest_gid);
    const auto name = [id] { return "tile " + std::to_string(id); };
    in_place(name, [&] {
      // The editor shows a tile's properties on its objects as if they were their own.
      forbid_properties(tile);
      if (!tiles.types.emplace(id, type_of(tile)).second) throw Fault("is given twice");
    });
  }
  return tiles;
}

std::shared_ptr<const Tileset> read(const std::filesystem::path& file) {
  if (file.extension() == ".tsx") refuse("the XML tileset " + quote(file.filename().string()));
  try {
    return parse_file(file, [](std::string_view text) {
      return std::make_shared<const Tileset>(read(Fields(read_json(text))));
    });
  } catch (const FileError& error) {
    // Callers of the shelf then meet one type of exception, whether the file or its contents are
    // at fault.
    throw Fault(error.what());
  }
}

}  // namespace

Gid as_gid(const JsonValue& value) {
  // The range leaves room for the flip bits, so 268435456, one above `highest_gid`, gets the
  // message below.
  const Gid gid = as_integer(value, "gid", 0, std::numeric_limits<std::uint32_t>::max());
  if (gid > highest_gid) refuse("a flipped or rotated tile (gid " + std::to_string(gid) + ")");
  return gid;
}

std::shared_ptr<const Tileset> TilesetShelf::get(const std::filesystem::path& file) {
  std::shared_future<std::shared_ptr<const Tileset>> reading;
  {
    const std::scoped_lock lock(mutex_);
    auto& shelved = by_file_[identity_of(file)];
    // Deferred, so nothing is read under the lock: the first `get` on the future reads the file,
    // and others wait for it. A failure is kept too, and thrown again to each later caller.
    if (!shelved.valid()) shelved = std::async(std::launch::deferred, [file] { return read(file); });
    reading = shelved;
  }
  return reading.get();
}

Tilesets::Tilesets(const Fields& map, const std::filesystem::path& folder, TilesetShelf& shelf) {
  const Elements entries = map.list_or_none("tilesets");
  if (entries.size() > most_tilesets) throw Fault("has too many tilesets");
  for (const JsonValue& each : entries) {
    const auto name = [this] { return "tileset " + std::to_string(by_first_gid_.size() + 1); };
    in_place(name, [&] {
      const Fields entry(each);
      const Gid first = entry.integer("firstgid", 1, highest_gid);
      if (by_first_gid_.contains(first)) throw Fault("another tileset has the same \"firstgid\"");
      by_first_gid_.emplace(first, entry.has("source") ? shelf.get(folder / entry.text("source"))
                                                       : std::make_shared<const Tileset>(read(entry)));
    });
  }
}

std::string_view Tilesets::type_of_tile(Gid gid) const {
  // With first gids 1 and 101, gid 105 is tile 4 of the second tileset. Gid 0 comes before both
  // and throws.
  const auto next = by_first_gid_.upper_bound(gid);
  if (next != by_first_gid_.begin()) {
    const auto& [first, tileset] = *std::prev(next);
    if (const auto tile = tileset->types.find(gid - first); tile != tileset->types.end()) return tile->second;
    // The tile is cut from the image but has no entry of its own.
    if (gid - first < tileset->count) return {};
  }
  throw Fault("no tileset has a tile with gid " + std::to_string(gid));
}

}  // namespace zorvel::tiled
