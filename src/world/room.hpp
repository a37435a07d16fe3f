#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/kinds.hpp"

namespace zorvel {

/// One instance as a map places it.
struct Placement {
  Kind kind = no_kind;
  Vec position{};
  Vec scale{1, 1};
  std::optional<Vec> speed{};  ///< Replaces whatever motion the creation gives.
  std::string room{};          ///< Where an O_BOTON_SALA leads.
  std::string label{};         ///< Lettering on a button or a sign.
};

enum class RoomRole : std::uint8_t {
  screen,
  level,
  practice,
  loose,  ///< Given as a file, and outside the room order.
};

struct Room {
  std::string name{};
  RoomRole role = RoomRole::loose;
  Size size = view_size;
  int background = 1;
  std::vector<Placement> placements{};
};

/// Every room of the game in the room order, and after them any loose one.
using Rooms = std::vector<Room>;

inline constexpr std::string_view R_MENU_PRINCIPAL = "R_MENU_PRINCIPAL";

std::optional<std::size_t> find_room(const Rooms& rooms, std::string_view name);

/// After the last room, and after a loose one, comes the main menu.
std::optional<std::size_t> room_after(const Rooms& rooms, std::size_t room);

}  // namespace zorvel
