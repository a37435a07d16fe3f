#pragma once

#include "world/rules.hpp"

namespace zorvel {

/// All the rules of the game.
const Rules& rulebook();

}  // namespace zorvel
