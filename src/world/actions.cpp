/*
 * Builds the closures that rules are composed from. A factory copies its arguments into the
 * closure it returns, and nothing happens until a rule runs that closure with the world and an
 * instance. Removal, creation and changes of kind or sprite go through World, while motion,
 * gravity and colour are set on the instance itself.
 */
#include "world/actions.hpp"

#include <utility>

namespace zorvel {

// The actor is dropped, so the wrapped action gets the other instance as its `self`.
ContactRule on_other(Action action) {
  return [action = std::move(action)](World& world, Instance&, Instance& other) { action(world, other); };
}

// The instance that set this off is ignored, and is acted on only if its own kind is in the set.
Action on_every(const KindSet& kinds, Action action) {
  return [kinds, action = std::move(action)](World& world, Instance&) {
    world.for_each(kinds, [&](Instance& each) { action(world, each); });
  };
}

void vanish(World& world, Instance& self) { world.remove(self); }

Action become(Kind kind) {
  return [kind](World& world, Instance& self) { world.change_kind(self, kind); };
}

// The velocity is worked out once, when the rule is built: direction 90 at speed 5 is stored as
// {0, -5}.
Action set_motion(double direction, double speed) {
  return [motion = velocity(direction, speed)](World&, Instance& self) { self.speed = motion; };
}

Action set_vertical_speed(double speed) {
  return [speed](World&, Instance& self) { self.speed.y = speed; };
}

Action set_gravity(double downward_pull) {
  return [downward_pull](World&, Instance& self) { self.gravity = downward_pull; };
}

Action set_sprite(Sprite sprite) {
  return [sprite](World& world, Instance& self) { world.set_sprite(self, sprite); };
}

Action paint(Colour colour) {
  return [colour](World&, Instance& self) { self.paint(colour); };
}

Action launch(Kind kind, double direction, double speed) {
  return [kind, motion = velocity(direction, speed)](World& world, Instance& self) {
    world.create(kind, self.position, motion);
  };
}

Action show(Effect effect, Vec offset) {
  return [effect, offset](World& world, Instance& self) { world.show(effect, self.position + offset); };
}

Action emit(Event event) {
  return [event](World& world, Instance&) { world.emit(event); };
}

Action ask(Request request) {
  return [request](World& world, Instance&) { world.ask(request); };
}

}  // namespace zorvel
