// The star follows the pointer's height while the button is held. It has no gravity of its own, and
// keeps whatever pull and speed it came with.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

constexpr double home_x = 300;
constexpr double stride = 10;
constexpr int block_reach = 12;

/// A step is taken whole or not at all.
void steer(World& world, Instance& self) {
  const Vec start = self.position;
  world.step_toward(self, {home_x, world.controls().now.pointer.y}, stride);
  if (!world.is_free(self, {})) world.move_to(self, start);
}

}  // namespace

void add_star(Rules& rules) {
  add_mortal(rules, O_STAR, enemies | star_hazards)
      .on_held(Button::primary, steer)
      .on_step(leave_trail(O_ESTELA_STAR))
      .on_contact(solid_blocks, stand(block_reach));
  add_boosts(rules, O_STAR, charged_pads, charged_orbs);
}

}  // namespace zorvel
