#pragma once

#include "world/world.hpp"

/// The words that handlers are made of. Each is an Action, or returns one.
namespace zorvel {

/// One after the other.
template <typename... Actions>
Action all(Actions... actions) {
  return [=](World& world, Instance& self) { (actions(world, self), ...); };
}

/// An action on the other instance of a contact, as a contact rule.
ContactRule on_other(Action action);

/// An action on every instance of some kinds.
Action on_every(const KindSet& kinds, Action action);

/// Removes the instance.
void vanish(World& world, Instance& self);

Action become(Kind kind);
Action set_motion(double direction, double speed);
Action set_vertical_speed(double speed);
Action set_gravity(double downward_pull);
Action set_sprite(Sprite sprite);
Action paint(Colour colour);

/// Creates an instance where this one is.
Action launch(Kind kind, double direction, double speed);

/// At the instance.
Action show(Effect effect, Vec offset = {});
Action emit(Event event);
Action ask(Request request);

}  // namespace zorvel
