#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/paths.hpp"
#include "world/room.hpp"

/// All of these throw FileError.
namespace zorvel {

/// An entry of the room list. Its paths are relative to the data root.
struct ListedRoom {
  std::string name{};
  RoomRole role = RoomRole::screen;
  std::string file{};
  std::string run{};  ///< The input that finishes it; empty for a screen.
};

std::string_view name_of(RoomRole role);

/// In the room order.
std::vector<ListedRoom> read_room_list(const std::filesystem::path& root = data_root());

/// Reads every listed map, so that play never waits for a file.
Rooms load_rooms(const std::filesystem::path& root = data_root());

/// The index of the room of that name; or of that map, which joins `rooms` as a loose one.
std::size_t choose_room(Rooms& rooms, const std::string& name_or_file);

}  // namespace zorvel
