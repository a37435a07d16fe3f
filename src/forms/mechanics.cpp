/*
 * Builds the step and contact actions shared by forms that fall, trail and die. Each factory
 * returns a closure holding its settings. Vertical speed links them: fall and land change it,
 * while land and stomp read its sign to choose between survival and death. add_body combines them
 * on top of add_mortal and returns the builder for further rules.
 */
#include "forms/mechanics.hpp"

#include <algorithm>
#include <utility>

namespace zorvel {
namespace {

/// A faster fall stops short of the floor, and drops the rest of the way from there.
constexpr int floor_reach = 40;

constexpr Effect stomp_flare{Burst::flare, EffectSize::small, colour::red};

// Positive y is down, so a vertical speed times this is positive exactly when it heads for that
// side.
constexpr double sign_of(Side side) { return side == Side::below ? 1 : -1; }

bool touches(World& world, const Instance& form, Side side) {
  return !world.is_free(form, {0, sign_of(side)});
}

// A speed of -5 toward above gives 5, so true; zero counts as moving toward neither side.
bool moves_toward(const Instance& form, Side side) { return form.speed.y * sign_of(side) > 0; }

/// Anti forms probe below too, so under a ceiling they land anew every frame, and on a floor they
/// stay until it ends.
Action fall(const Body& body) {
  return [gravity = body.gravity, fastest = body.fastest_fall](World& world, Instance& self) {
    self.gravity = touches(world, self, Side::below) ? 0 : gravity;
    // Caps downward speed only: with a limit of 20, 30 becomes 20 but -35 stays.
    self.speed.y = std::min(self.speed.y, fastest);
  };
}

ContactRule stomp(Side ground, double bounce) {
  return [ground, bounce, death = die()](World& world, Instance& self, Instance& enemy) {
    if (moves_toward(self, ground)) {
      world.show(stomp_flare, enemy.position);
      world.remove(enemy);
      // Replaces the falling speed, so a longer fall gives no higher bounce.
      self.speed.y = bounce;
    } else {
      death(world, self);
    }
  };
}

}  // namespace

Action when_touching(Side side, Action action) {
  return [side, action = std::move(action)](World& world, Instance& self) {
    if (touches(world, self, side)) action(world, self);
  };
}

Action stand(int reach) {
  return [reach](World& world, Instance& self) {
    world.move_to_contact(self, reach);
    self.speed.y = 0;
  };
}

Action land(Side ground) {
  const int reach = ground == Side::below ? floor_reach : any_distance;
  return [ground, landing = stand(reach), death = die()](World& world, Instance& self) {
    (moves_toward(self, ground) ? landing : death)(world, self);
  };
}

Action leave_trail(Kind trail, double speed) {
  // An empty action lets add_body combine the trail unconditionally.
  if (trail == no_kind) return [](World&, Instance&) {};
  return launch(trail, direction::left, speed);
}

Rules::Builder add_mortal(Rules& rules, const KindSet& forms, const KindSet& deadly, const Action& death) {
  return rules.of(forms).on_contact(deadly, death).on_contact(O_DESTRUYE_PERSONAJE, vanish);
}

Rules::Builder add_body(Rules& rules, const Body& body) {
  Rules::Builder form = add_mortal(rules, body.kind, enemies);
  form.on_step(all(fall(body), leave_trail(body.trail))).on_contact(body.lands_on, land(body.ground()));
  if (body.bounce) form.on_contact(stompable, stomp(body.ground(), *body.bounce));
  return form;
}

}  // namespace zorvel
