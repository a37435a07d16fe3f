#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "files/json.hpp"

namespace zorvel::tiled {

/// A tile's number across all of a map's tilesets. 0 is no tile.
using Gid = std::int64_t;

/// Refuses a flipped or turned tile. Throws Fault.
Gid as_gid(const Json& value);

/// The tiles that a map may use. All of it throws Fault.
class Tilesets {
 public:
  /// External tilesets are found from `folder`.
  Tilesets(const Fields& map, const std::filesystem::path& folder);

  /// The name of the tile's kind; empty for a tile that is only a picture.
  std::string_view type_of_tile(Gid gid) const;

 private:
  struct Tileset {
    std::int64_t count = 0;  ///< How many its one image is cut into; those may lack an entry in `types`.
    std::map<std::int64_t, std::string> types;
  };

  static Tileset read(const Fields& tileset);
  static Tileset read(const std::filesystem::path& file);

  std::map<Gid, Tileset> by_first_gid_;
};

}  // namespace zorvel::tiled
