#pragma once

#include "world/rules.hpp"

namespace zorvel {

/// The practice restarter and the exits within a level.
void add_exits(Rules& rules);

}  // namespace zorvel
