#pragma once

#include <string>
#include <string_view>

#include "world/room.hpp"
#include "world/state.hpp"

/// A saved game as lines of text. Rooms, kinds and sprites go by name, so that a slot outlasts a
/// change in their order.
namespace zorvel {

std::string encode_slot(const State& state, const Rooms& rooms);

/// Gives only a state that is safe to play in these rooms. Throws Fault.
State decode_slot(std::string_view text, const Rooms& rooms);

/// Ends a slot's lines with the line that holds their checksum.
std::string with_checksum(std::string lines);

}  // namespace zorvel
