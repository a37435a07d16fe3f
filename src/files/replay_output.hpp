#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "files/rooms.hpp"
#include "world/world.hpp"

/// The JSON that zorvel-replay prints, a line each. It is written by hand, because a frame may
/// list a hundred thousand instances.
namespace zorvel {

void append_frame(std::string& line, std::int64_t frame, const World& world, const KindSet& shown);
std::string format_catalogue();
std::string format_room_list(std::span<const ListedRoom> rooms);

}  // namespace zorvel
