#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "world/room.hpp"
#include "world/state.hpp"

/// A saved game as lines of text. Rooms, kinds and sprites go by name, so that a slot outlasts a
/// change in their order.
namespace zorvel {

/// The longest slot that encode_slot writes in these rooms, which therefore every reader of a slot takes.
std::size_t largest_slot(const Rooms& rooms);

/// Throws Fault for a state of more instances than decode_slot takes, which would not load again.
std::string encode_slot(const State& state, const Rooms& rooms);

/// Gives only a state that is safe to play in these rooms. Throws Fault.
State decode_slot(std::string_view text, const Rooms& rooms);

/// Ends a slot's lines with the line that holds their checksum.
std::string with_checksum(std::string lines);

}  // namespace zorvel
