#pragma once

#include <cstdint>
#include <vector>

#include "world/world.hpp"

namespace zorvel {

/// The input of every frame, from the first.
using Run = std::vector<Input>;

enum class Outcome : std::uint8_t { open, death, finish };

/// What the frame that the World has just run makes of the attempt. The finish leads to the menu.
Outcome outcome_of(const World& world);

/// Those of `kinds` that are in or near the view.
KindSet kinds_in_view(const World& world, const KindSet& kinds);

/// Where in the map the player is, or was: the x that the level editor shows.
double map_x(const World& world);

/// Longer than any level lasts, even at the slowest speed.
inline constexpr int longest_attempt = 300 * frames_per_second;

}  // namespace zorvel
