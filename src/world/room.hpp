#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "world/kinds.hpp"

namespace zorvel {

/// Text that every copy of a placement shares. A sign may hold as much as its map's file, and a room list
/// may name that map, or build on it, for any number of rooms: each would otherwise hold the text again.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text)
      : text_(text.empty() ? nullptr : std::make_shared<const std::string>(std::move(text))) {}
  SharedText(const char* text) : SharedText(std::string(text)) {}

  const std::string& text() const {
    static const std::string none;
    return text_ ? *text_ : none;
  }
  operator const std::string&() const { return text(); }
  operator std::string_view() const { return text(); }
  bool empty() const { return text_ == nullptr; }

  friend bool operator==(const SharedText& text, std::string_view other) { return text.text() == other; }

 private:
  /// None for no text, so that copying the many placements without any costs nothing.
  std::shared_ptr<const std::string> text_;
};

/// One instance as a map places it.
struct Placement {
  Kind kind = no_kind;
  Vec position{};
  Vec scale{1, 1};
  std::optional<Vec> speed{};  ///< Replaces whatever motion the creation gives.
  std::string room{};          ///< Where an O_BOTON_SALA leads.
  SharedText label{};          ///< Lettering on a button or a sign.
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
