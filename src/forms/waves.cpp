// Waves move at one speed, one way while the button is held and the other way while it is not.
// They never land: every block kills.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

struct Wave {
  Kind kind;
  double drift;  ///< Its vertical speed while the button is up.
  Sprite held_sprite;
  Sprite released_sprite;
  Kind trail;
  double trail_speed;
  Kind partner;  ///< Two waves that fly as a pair die as one.
};

// clang-format off
constexpr Wave waves[] = {
    {.kind = O_WAVE, .drift = 15, .held_sprite = S_WAVE_ARRIBA_01, .released_sprite = S_WAVE_ABAJO_01,
     .trail = O_ESTELA_WAVE, .trail_speed = 20, .partner = O_ANTIWAVE},
    {.kind = O_ANTIWAVE, .drift = -15, .held_sprite = S_WAVE_ABAJO_01, .released_sprite = S_WAVE_ARRIBA_01,
     .trail = O_ESTELA_ANTIWAVE, .trail_speed = 20, .partner = O_WAVE},
    {.kind = O_MINI_WAVE, .drift = 30,
     .held_sprite = S_MINI_WAVE_ARRIBA_01, .released_sprite = S_MINI_WAVE_ABAJO_01,
     .trail = O_ESTELA_WAVE, .trail_speed = 30, .partner = O_MINI_ANTIWAVE},
    {.kind = O_MINI_ANTIWAVE, .drift = -30,
     .held_sprite = S_MINI_WAVE_ABAJO_01, .released_sprite = S_MINI_WAVE_ARRIBA_01,
     .trail = O_ESTELA_WAVE, .trail_speed = 30, .partner = O_MINI_WAVE},
};
// clang-format on

}  // namespace

void add_waves(Rules& rules) {
  for (const Wave& wave : waves) {
    add_mortal(rules, wave.kind, enemies | solid_blocks | wave_hazards,
               all(die(), on_every(wave.partner, vanish)))
        .on_held(Button::primary, all(set_motion(direction::up, wave.drift), set_sprite(wave.held_sprite)))
        .on_released(Button::primary, set_sprite(wave.released_sprite))
        .on_step(leave_trail(wave.trail, wave.trail_speed))
        // After the motion, or it would overrule the button. It also ends the scrolling of the portal
        // that the wave was.
        .on_end_step(set_motion(direction::down, wave.drift));
  }
}

}  // namespace zorvel
