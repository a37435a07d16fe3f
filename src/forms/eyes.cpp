// The eyes hang in the air: the primary button lifts them, the secondary one lowers them.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

constexpr double eyes_speed = 50;

/// A touch screen has no secondary button, so there the place where a hold began picks the way.
Action by_hold(const Action& rise, const Action& sink) {
  return [rise, sink](World& world, Instance& self) {
    (world.controls().hold_began_over.contains(O_EYES_TOUCH_ABAJO) ? sink : rise)(world, self);
  };
}

}  // namespace

void add_eyes(Rules& rules) {
  const Action stop = set_motion(direction::right, 0);
  const Action rest = all(stop, set_sprite(S_EYES_NORMAL_01));
  const Action rise = all(set_motion(direction::up, eyes_speed), set_sprite(S_EYES_ARRIBA_01));
  const Action sink = all(set_motion(direction::down, eyes_speed), set_sprite(S_EYES_ABAJO_01));

  add_mortal(rules, O_EYES, piercing_enemies | O_ENEMIGO_01, die(EffectSize::large, colour::magenta))
      .on_creation(stop)
      .on_held(Button::primary, by_hold(rise, sink))
      .on_held(Button::secondary, sink)
      .on_released(Button::primary, rest)
      .on_released(Button::secondary, rest)
      .on_contact({O_BLOQUE_01, O_BLOQUE_08}, set_vertical_speed(0));

  rules.of(O_EYES_TOUCH_ARRIBA).on_pointer(Edge::pressed, on_every(O_EYES, rise));
  rules.of(O_EYES_TOUCH_ABAJO).on_pointer(Edge::pressed, on_every(O_EYES, sink));
  rules.of({O_EYES_TOUCH_ARRIBA, O_EYES_TOUCH_ABAJO}).on_pointer(Edge::released, on_every(O_EYES, rest));

  rules.of(O_EYES_INICIA).on_contact(O_EYES, [stop](World& world, Instance& self, Instance& eyes) {
    stop(world, eyes);
    world.remove(self);
  });
}

}  // namespace zorvel
