#pragma once

#include "world/world.hpp"

namespace zorvel {

/// What the game's start sets. Whether an advert was requested outlives even that.
void set_start_values(Globals& globals);

/// An action.
void go_to_menu(World& world, Instance& self);

/// The start-up, the loading screen, and what the title and the menu are made of.
void add_screens(Rules& rules);

}  // namespace zorvel
