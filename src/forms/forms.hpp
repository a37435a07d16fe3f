#pragma once

#include "world/rules.hpp"

namespace zorvel {

/// The player's forms, their trails, and the kinds that serve them.
void add_forms(Rules& rules);

}  // namespace zorvel
