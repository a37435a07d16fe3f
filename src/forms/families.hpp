/*
 * Declares the functions that each add one family's rules to the same `Rules`. `add_forms` calls
 * them all, so a new family needs a place in its list too.
 */
#pragma once

#include "world/rules.hpp"

/// One for each file of this folder.
namespace zorvel {

void add_balls(Rules& rules);
void add_black_balls(Rules& rules);
void add_waves(Rules& rules);
void add_ufos(Rules& rules);
void add_robots(Rules& rules);
void add_gravity_balls(Rules& rules);
void add_spiders(Rules& rules);
void add_ships(Rules& rules);
void add_bomb(Rules& rules);
void add_teleport(Rules& rules);
void add_star(Rules& rules);
void add_eyes(Rules& rules);
void add_tap_targets(Rules& rules);
void add_trails(Rules& rules);

}  // namespace zorvel
