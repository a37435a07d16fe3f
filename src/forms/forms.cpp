/*
 * Adds the rules of all the families to one `Rules`, in the order of the list below.
 */
#include "forms/forms.hpp"

#include "forms/families.hpp"

namespace zorvel {

void add_forms(Rules& rules) {
  for (const auto add :
       {add_balls, add_black_balls, add_waves, add_ufos, add_robots, add_gravity_balls, add_spiders,
        add_ships, add_bomb, add_teleport, add_star, add_eyes, add_tap_targets, add_trails}) {
    add(rules);
  }
}

}  // namespace zorvel
