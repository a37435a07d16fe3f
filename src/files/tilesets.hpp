#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "files/json.hpp"

namespace zorvel::tiled {

/// A tile's number across all of a map's tilesets. 0 is no tile.
using Gid = std::int64_t;

/// Refuses a flipped or turned tile. Throws Fault.
Gid as_gid(const JsonValue& value);

/// What a map needs to know of one tileset.
struct Tileset {
  std::int64_t count = 0;  ///< How many its one image is cut into; those may lack an entry in `types`.
  std::map<std::int64_t, std::string> types;
};

/// The tileset files that maps name, each read once however often, and by whatever path, they are
/// named: otherwise a small map could name a large file a thousand times. Maps that are read side by
/// side may share one.
class TilesetShelf {
 public:
  /// Throws Fault.
  std::shared_ptr<const Tileset> get(const std::filesystem::path& file);

 private:
  std::mutex mutex_;
  std::map<std::string, std::shared_future<std::shared_ptr<const Tileset>>> by_file_;
};

/// The tiles that a map may use. All of it throws Fault.
class Tilesets {
 public:
  /// External tilesets are found from `folder`, on the shelf.
  Tilesets(const Fields& map, const std::filesystem::path& folder, TilesetShelf& shelf);

  /// The name of the tile's kind; empty for a tile that is only a picture.
  std::string_view type_of_tile(Gid gid) const;

 private:
  std::map<Gid, std::shared_ptr<const Tileset>> by_first_gid_;
};

}  // namespace zorvel::tiled
