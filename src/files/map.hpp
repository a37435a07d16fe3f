#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "files/tilesets.hpp"
#include "world/room.hpp"

namespace zorvel {

/// What one Tiled map says.
struct Map {
  Size size;
  std::optional<int> background;
  std::string base;  ///< The file name of a map in the same folder, on which this one builds.
  std::vector<Placement> placements;
};

/// External tilesets are found from `folder`, on the shelf; buttons may lead to `room_names`, which are
/// sorted. Throws Fault.
Map parse_map(std::string_view text, const std::filesystem::path& folder,
              std::span<const std::string> room_names, tiled::TilesetShelf& tilesets);

}  // namespace zorvel
