// Balls jump from their ground for as long as the button is held.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

// One row of the table below, with all that `add_ball` needs for a kind. Vertical speeds are
// negative upwards, so O_BALL, with gravity 4.2, jumps at -30, and O_ANTIBALL, with gravity -4.2,
// jumps at 32.
struct Ball {
  Body body;
  double jump;
  // When true, a held button sets the jump speed in the air as well, and so the ball keeps
  // climbing.
  bool jumps_in_air = false;
  Pads pads;
  // The orbs flip apart from the pads: O_UMBRIK_BALL turns into O_MINI_ANTIBALL on the gravity
  // pad, but into O_MINI_BALL on the blue and the green orb.
  Orbs orbs;
};

// clang-format off
constexpr Ball balls[] = {
    {.body = {.kind = O_BALL, .gravity = 4.2, .lands_on = solids, .trail = O_ESTELA_BALL, .bounce = -30},
     .jump = -30,
     .pads = {.normal = -40, .gravity = -35, .low = -20, .high = -50, .up = -40, .down = 40,
              .flips_to = O_ANTIBALL},
     .orbs = {.yellow = -30, .blue = -35, .green = 30, .pink = -20, .purple = 30, .white = -50,
              .flips_to = O_ANTIBALL, .waits_as = O_NEGRO_ANTIBALL}},

    {.body = {.kind = O_ANTIBALL, .gravity = -4.2, .lands_on = solid_blocks, .trail = O_ESTELA_ANTIBALL,
              .bounce = 30},
     .jump = 32,
     .pads = {.normal = 40, .gravity = 35, .low = 20, .high = 50, .up = 40, .down = -40,
              .flips_to = O_BALL},
     .orbs = {.yellow = 30, .blue = 35, .green = -30, .pink = 20, .purple = -30, .white = 50,
              .flips_to = O_BALL, .waits_as = O_NEGRO_BALL}},

    {.body = {.kind = O_MINI_BALL, .gravity = 5.5, .lands_on = solids, .trail = O_ESTELA_MINI, .bounce = -30},
     .jump = -30,
     .pads = {.normal = -40, .gravity = -35, .low = -20, .high = -50, .up = -40, .down = 40,
              .flips_to = O_MINI_ANTIBALL},
     .orbs = {.yellow = -32, .blue = -35, .green = 30, .pink = -25, .purple = 32, .white = -50,
              .flips_to = O_MINI_ANTIBALL, .waits_as = O_NEGRO_MINI_ANTIBALL}},

    {.body = {.kind = O_MINI_ANTIBALL, .gravity = -5.5, .lands_on = solid_blocks, .trail = O_ESTELA_MINI,
              .bounce = 30},
     .jump = 30,
     .pads = {.normal = 40, .gravity = 35, .low = 20, .high = 50, .up = 40, .down = -40,
              .flips_to = O_MINI_BALL},
     .orbs = {.yellow = 35, .blue = 35, .green = -30, .pink = 25, .purple = -32, .white = 50,
              .flips_to = O_MINI_BALL, .waits_as = O_NEGRO_MINI_BALL}},

    // It falls like a mini ball, but most pads and orbs throw it like a mini anti ball.
    {.body = {.kind = O_UMBRIK_BALL, .gravity = 5.5, .lands_on = solids, .trail = O_ESTELA_BALL,
              .bounce = -30},
     .jump = -25, .jumps_in_air = true,
     .pads = {.normal = 40, .gravity = 35, .low = 20, .high = -50, .up = 40, .down = -40,
              .flips_to = O_MINI_ANTIBALL},
     .orbs = {.yellow = 35, .blue = 35, .green = -30, .pink = 25, .purple = -32, .white = 50,
              .flips_to = O_MINI_BALL, .waits_as = O_NEGRO_MINI_BALL}},
};
// clang-format on

constexpr double pink_orb_by_key = 60;

void add_ball(Rules& rules, const Ball& ball) {
  const Action jump = set_vertical_speed(ball.jump);
  add_body(rules, ball.body)
      .on_held(Button::primary, ball.jumps_in_air ? jump : when_touching(ball.body.ground(), jump));
  // Each row has a speed for all six pads and all six orbs, so these balls pass through none of
  // them.
  add_boosts(rules, ball.body.kind, ball.pads, ball.orbs);

  if (KindSet{O_MINI_ANTIBALL, O_UMBRIK_BALL}.contains(ball.body.kind)) {
    // The usual speed is read once, when the rules are made. `value()` throws if a row for these
    // two kinds has no pink speed.
    const Action harder_by_key = [usual = ball.orbs.pink.value()](World& world, Instance& self) {
      // Either button triggers the orb, but only Up changes the speed: 60 with Up held, even along
      // with the primary button, and 25 with the primary button alone.
      self.speed.y = world.is_held(Button::up) ? pink_orb_by_key : usual;
    };
    // `add_boosts` has already given these kinds a plain rule for this orb, so this one must come
    // after it to have the last word on the speed.
    rules.of(ball.body.kind).on_contact(O_ORBE_ROSA, use_orb(harder_by_key));
  }
}

/// On one kind of block the UMBRIK ball reaches a little farther when it lands.
void edge_closer(World& world, Instance& self) { world.move_to_contact(self, 12); }

}  // namespace

void add_balls(Rules& rules) {
  for (const Ball& ball : balls) add_ball(rules, ball);
  rules.of(range(O_MINI_BALL, O_UMBRIK_BALL)).on_contact(hazards, die(EffectSize::medium, colour::red));
  // The move comes before the landing, so that the ball lands from the place it has reached.
  rules.of(O_UMBRIK_BALL).on_contact(O_CONS_03, all(edge_closer, land(Side::below)));
}

}  // namespace zorvel
