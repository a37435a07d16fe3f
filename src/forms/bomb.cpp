// The bomb charges while the button is held and jumps on the release. Each stage of the charge is a
// kind, and lasts as long as its animation.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

constexpr Pads bomb_pads{.normal = -40, .low = -20, .high = -50};
constexpr Orbs bomb_orbs{.yellow = -30, .pink = -20, .white = -50};

Rules::Builder add_casing(Rules& rules, Kind kind, Kind trail) {
  return add_body(rules, {.kind = kind, .gravity = 4.2, .lands_on = solids, .trail = trail});
}

/// In the air the charge is lost.
Action discharge(double jump) {
  return all(when_touching(Side::below, set_vertical_speed(jump)), become(O_BOMB));
}

}  // namespace

void add_bomb(Rules& rules) {
  add_casing(rules, O_BOMB, O_ESTELA_BALL)
      .on_held(Button::primary, when_touching(Side::below, become(O_BOMB_01)));
  add_casing(rules, O_BOMB_01, O_ESTELA_BALL)
      .on_released(Button::primary, discharge(-20))
      .on_animation_end(become(O_BOMB_02));
  add_casing(rules, O_BOMB_02, O_ESTELA_BALL)
      .on_released(Button::primary, discharge(-40))
      .on_animation_end(become(O_BOMB_03));
  add_casing(rules, O_BOMB_03, O_ESTELA_BOMB)
      .on_released(Button::primary, discharge(-50))
      .on_animation_end(die());

  add_boosts(rules, range(O_BOMB, O_BOMB_02), bomb_pads, bomb_orbs);
  add_boosts(rules, O_BOMB_03, charged_pads, charged_orbs);
}

}  // namespace zorvel
