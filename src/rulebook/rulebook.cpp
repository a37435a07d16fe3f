/*
 * Gathers the rules of all subjects into one constant book that every caller shares.
 */
#include "rulebook/rulebook.hpp"

#include "flow/death.hpp"
#include "flow/exits.hpp"
#include "flow/screens.hpp"
#include "forms/forms.hpp"
#include "portals/portals.hpp"
#include "scenery/scenery.hpp"
#include "speed/speed.hpp"
#include "themes/themes.hpp"

namespace zorvel {

const Rules& rulebook() {
  // A local static is built on the first call, just once even with several threads.
  static const Rules book = [] {
    Rules rules;
    for (const auto add : {add_screens, add_death, add_exits, add_forms, add_portals, add_speed, add_themes,
                           add_triggers, add_particles, add_pieces, add_enemies}) {
      add(rules);
    }
    return rules;
  }();
  return book;
}

}  // namespace zorvel
