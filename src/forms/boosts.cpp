/*
 * Turns a form's tables of speeds into contact rules. `add_boosts` makes a rule for each pad or
 * orb that has a speed, and passes those for orbs through `use_orb`, which waits for a button and
 * then spends the orb.
 */
#include "forms/boosts.hpp"

#include <utility>

#include "world/actions.hpp"
#include "world/groups.hpp"

namespace zorvel {

ContactRule use_orb(Action effect, Kind remains) {
  return [effect = std::move(effect), remains](World& world, Instance& self, Instance& orb) {
    if (!world.is_held(Button::primary) && !world.is_held(Button::up)) return;
    effect(world, self);
    world.change_kind(orb, remains);
  };
}

void add_boosts(Rules& rules, const KindSet& forms, const Pads& pad, const Orbs& orb) {
  const auto add = [&](Kind source, Boost speed, Kind flips_to = no_kind) {
    // This asks whether there is a speed, not whether it is zero: a boost of 0 would still get a
    // rule.
    if (!speed) return;
    Action effect = set_vertical_speed(*speed);
    // The speed is set first and carried into the new kind: O_BALL leaves the blue orb as an
    // O_ANTIBALL at -35.
    if (flips_to != no_kind) effect = all(effect, become(flips_to));
    if (orbs.contains(source)) {
      rules.of(forms).on_contact(source, use_orb(effect));
    } else {
      rules.of(forms).on_contact(source, effect);
    }
  };

  add(O_SALTO_NORMAL, pad.normal);
  add(O_SALTO_GRAVEDAD, pad.gravity, pad.flips_to);
  add(O_SALTO_CORTO, pad.low);
  add(O_SALTO_LARGO, pad.high);
  add(O_SALTO_OBLIGATORIO_ARRIBA, pad.up);
  add(O_SALTO_OBLIGATORIO_ABAJO, pad.down);

  add(O_ORBE_AMARILLO, orb.yellow);
  add(O_ORBE_AZUL, orb.blue, orb.flips_to);
  add(O_ORBE_VERDE, orb.green, orb.flips_to);
  add(O_ORBE_ROSA, orb.pink);
  add(O_ORBE_MORADO, orb.purple);
  add(O_ORBE_BLANCO, orb.white);
  if (orb.waits_as != no_kind) rules.of(forms).on_contact(O_ORBE_ROJO, use_orb(vanish, orb.waits_as));
}

}  // namespace zorvel
