#pragma once

#include "world/rules.hpp"

namespace zorvel {

/// Every way of becoming a form, but for the forms' own pads and orbs: form portals, start portals,
/// start markers and the potion.
void add_portals(Rules& rules);

}  // namespace zorvel
