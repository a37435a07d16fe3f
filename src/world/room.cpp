/*
 * Finds rooms by exact name, from the front, and picks the one that follows another. room_after
 * yields nothing if its fallback, the main menu, is not in the list.
 */
#include "world/room.hpp"

#include <algorithm>

namespace zorvel {

std::optional<std::size_t> find_room(const Rooms& rooms, std::string_view name) {
  const auto found = std::ranges::find(rooms, name, &Room::name);
  if (found == rooms.end()) return std::nullopt;
  return static_cast<std::size_t>(found - rooms.begin());
}

std::optional<std::size_t> room_after(const Rooms& rooms, std::size_t room) {
  const std::size_t next = room + 1;
  if (next < rooms.size() && rooms[next].role != RoomRole::loose) return next;
  return find_room(rooms, R_MENU_PRINCIPAL);
}

}  // namespace zorvel
