#pragma once

#include "world/rules.hpp"

namespace zorvel {

/// Triggers that change only the picture: rotation, backgrounds, animations, glows, magic, backdrops.
void add_triggers(Rules& rules);

/// Particles, their emitter, and everything else that takes its colour from the carriers.
void add_particles(Rules& rules);

/// The coin, the orbs' own looks, the decorations that do something, and the villains.
void add_pieces(Rules& rules);

/// The boss, its shots and minions, and what bullets do to enemies.
void add_enemies(Rules& rules);

}  // namespace zorvel
