#pragma once

#include <cstddef>
#include <cstdint>

/// The most that the readers accept, of maps and saved games alike: whatever one accepts the game can
/// hold, and a saved game may hold whatever play makes of an accepted map.
namespace zorvel {

/// No number in a map may be larger, so that sums and products of them stay finite. Nor may a count
/// in a saved game, which play raises by ones from 0.
inline constexpr std::int64_t largest_number = 1'000'000'000;

/// A speed, gravity, scale or speed of animation in a saved game, as in a map: only months of falling
/// make a larger speed, and play makes no other larger.
inline constexpr double largest_rate = largest_number;

/// Any other measure in a saved game, such as a place: a map's farthest, moved at the largest rate for as
/// many frames, which is a year of play. Far from overflow, even squared.
inline constexpr double largest_measure = largest_rate * largest_number;

/// In a room, its base's included.
inline constexpr std::size_t most_placements = 2'000'000;

/// Between all the rooms of a start, which are kept in memory: two full rooms.
inline constexpr std::size_t most_placements_in_all_rooms = 2 * most_placements;

/// In a saved game: a full room, and as many again that play has made.
inline constexpr std::size_t most_instances = 2 * most_placements;

/// Of a room's name in the room list: far longer than any name the game gives, and short enough for the line
/// of every frame of a replay, and for the saved game, which both name their room.
inline constexpr std::size_t longest_room_name = 256;

/// Of a sign's label, in bytes. Far more than a board can show legibly, and the longest of the shipped rooms
/// is well under a hundred; past it, a sign would cost the window far more than it could show.
inline constexpr std::size_t longest_label = std::size_t{128} << 10U;

/// Of a path in the room list: as long as the system lets a path be.
inline constexpr std::size_t longest_path = 4096;

}  // namespace zorvel
