// Forms leave a piece of trail in every frame, so every piece has to go again.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {

void add_trails(Rules& rules) {
  rules.of(trails).on_contact(O_LIMITE, vanish);
  rules.of(O_ESTELA_ARANA).on_animation_end(vanish);
  // Only one that a room places: a wave gives its trail a speed of its own.
  rules.of(O_ESTELA_WAVE).on_creation(set_motion(direction::left, 40));
}

}  // namespace zorvel
