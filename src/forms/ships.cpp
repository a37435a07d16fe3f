// A ship's gravity never stops, not even on the ground; the held button replaces it by a thrust.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

constexpr double bullet_speed = 22;

struct Ship {
  Kind kind;
  double gravity;
  double thrust;
  double purple_orb;
  Kind trail;
};

// clang-format off
constexpr Ship fleet[] = {
    {.kind = O_NAVE,          .gravity =  1.2, .thrust = -1.5, .purple_orb = -25, .trail = O_ESTELA_NAVE},
    {.kind = O_ANTINAVE,      .gravity = -1.2, .thrust =  1.5, .purple_orb =  25, .trail = O_ESTELA_ANTINAVE},
    {.kind = O_MINI_NAVE,     .gravity =  1.5, .thrust = -1.8, .purple_orb =  25, .trail = O_ESTELA_MINI},
    {.kind = O_MINI_ANTINAVE, .gravity = -1.5, .thrust =  1.8, .purple_orb =  25, .trail = O_ESTELA_MINI},
    {.kind = O_UMBRIK_NAVE,   .gravity =  1.3, .thrust = -1.6, .purple_orb =  25, .trail = O_ESTELA_NAVE},
};
// clang-format on

void add_ship(Rules& rules, const Ship& ship) {
  add_mortal(rules, ship.kind, enemies - O_ENEMIGO_02)
      .on_held(Button::primary, set_gravity(ship.thrust))
      .on_step(leave_trail(ship.trail))
      .on_end_step(set_gravity(ship.gravity))
      .on_contact(solids, land(ground_of(ship.gravity)))
      .on_contact(O_ORBE_MORADO, use_orb(set_vertical_speed(ship.purple_orb)));
}

/// The bullet's other victims answer it themselves, and it flies on through them all.
void add_gun(Rules& rules) {
  rules.of(O_UMBRIK_NAVE).on_pressed(Button::primary, launch(O_BALA_UMBRIK_, direction::right, bullet_speed));
  rules.of(O_BALA_UMBRIK_)
      .on_contact({O_BOSS_01_ARRIBA, O_BOSS_01_ABAJO},
                  on_other(all(show({Burst::firework, EffectSize::large, colour::cyan}), vanish)));
}

}  // namespace

void add_ships(Rules& rules) {
  for (const Ship& ship : fleet) add_ship(rules, ship);
  add_gun(rules);
}

}  // namespace zorvel
