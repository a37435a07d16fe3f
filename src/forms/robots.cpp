// A robot is two kinds: it walks until the button is held on its ground, and then flies straight
// away from the ground until the release.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

struct Flight {
  Kind kind;
  double speed;
  KindSet ends_on;
  bool starts_in_air = false;
};

struct Robot {
  Body body;
  Flight flight;
  Pads pads;
  Orbs orbs{};
};

/// Of all flying robots, whichever way up, and of the walking mini and UMBRIK robots.
constexpr Pads flight_pads{.normal = -35, .gravity = 37, .low = -75, .up = -35, .down = 35};

// clang-format off
constexpr Robot robots[] = {
    {.body = {.kind = O_ROBOT, .gravity = 5, .lands_on = solids, .bounce = -35},
     .flight = {.kind = O_ROBOT_VUELA, .speed = -16, .ends_on = solids},
     .pads = {.normal = -35, .low = -20, .up = -35, .down = 35},
     .orbs = {.yellow = -35, .blue = -35, .green = 35, .flips_to = O_ANTIROBOT}},

    {.body = {.kind = O_ANTIROBOT, .gravity = -5, .lands_on = solid_blocks, .bounce = 35},
     .flight = {.kind = O_ANTIROBOT_VUELA, .speed = 16, .ends_on = solid_blocks},
     .pads = {.normal = 35, .low = 20, .up = 35, .down = -35},
     .orbs = {.yellow = 35, .blue = 35, .green = -35, .flips_to = O_ROBOT}},

    {.body = {.kind = O_MINI_ROBOT, .gravity = 4, .lands_on = solids, .bounce = -35},
     .flight = {.kind = O_MINI_ROBOT_VUELA, .speed = -15, .ends_on = solids},
     .pads = flight_pads},

    {.body = {.kind = O_MINI_ANTI_ROBOT, .gravity = -4, .lands_on = solid_blocks, .bounce = 35},
     .flight = {.kind = O_MINI_ANTI_ROBOT_VUELA, .speed = 15, .ends_on = solids},
     .pads = flight_pads},

    {.body = {.kind = O_UMBRIK_ROBOT, .gravity = 6, .lands_on = solids, .bounce = -35},
     .flight = {.kind = O_UMBRIK_ROBOT_VUELA, .speed = -16, .ends_on = solids, .starts_in_air = true},
     .pads = flight_pads},
};
// clang-format on

void add_walking(Rules& rules, const Robot& robot) {
  const Action take_off = become(robot.flight.kind);
  add_body(rules, robot.body)
      .on_held(Button::primary,
               robot.flight.starts_in_air ? take_off : when_touching(robot.body.ground(), take_off));
  add_boosts(rules, robot.body.kind, robot.pads, robot.orbs);
}

/// A flight keeps the gravity that the walk ended with, so it is slower unless it began at rest on a floor.
void add_flying(Rules& rules, const Flight& flight, Kind walking) {
  add_mortal(rules, flight.kind, enemies)
      .on_step(set_motion(direction::down, flight.speed))
      .on_released(Button::primary, become(walking))
      .on_contact(flight.ends_on, become(walking));
  add_boosts(rules, flight.kind, flight_pads, {});
}

}  // namespace

void add_robots(Rules& rules) {
  for (const Robot& robot : robots) {
    add_walking(rules, robot);
    add_flying(rules, robot.flight, robot.body.kind);
  }
}

}  // namespace zorvel
