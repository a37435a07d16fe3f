// The teleporter never moves: a press trades places with its hidden partner.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {

void add_teleport(Rules& rules) {
  // In this order, or the one that has just hidden would come straight back.
  const Action swap = all(on_every(TELEP_INVISIBLE, become(TELEP)), become(TELEP_INVISIBLE));

  add_mortal(rules, TELEP, (piercing_enemies - O_ENEMIGO_08) | O_ENEMIGO_11,
             die(EffectSize::large, colour::magenta))
      .on_pressed(Button::primary, swap)
      .on_pressed(Button::up, swap);
  rules.of(TELEP_INVISIBLE).on_contact(O_DESTRUYE_PERSONAJE, vanish);
}

}  // namespace zorvel
