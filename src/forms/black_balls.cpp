// The red orb becomes a black ball, which hangs where the orb was until the button is released.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

constexpr double drift_speed = 2;

struct BlackBall {
  Kind kind;
  Kind released_as;
};

constexpr BlackBall waiting_balls[] = {
    {O_NEGRO_BALL, O_BALL},
    {O_NEGRO_ANTIBALL, O_ANTIBALL},
    {O_NEGRO_MINI_BALL, O_MINI_BALL},
    {O_NEGRO_MINI_ANTIBALL, O_MINI_ANTIBALL},
    // These two are no player forms: nothing in a level answers or harms them.
    {O_NEGRO_BALL_GRAVITY, O_BALL_GRAVITY},
    {O_NEGRO_ANTIBALL_GRAVITY, O_ANTIBALL_GRAVITY},
};

}  // namespace

void add_black_balls(Rules& rules) {
  for (const BlackBall& ball : waiting_balls) {
    rules.of(ball.kind)
        .on_begin_step(set_motion(direction::down, 0))
        .on_held(Button::primary, set_motion(direction::left, drift_speed))
        .on_released(Button::primary, become(ball.released_as));
  }
  rules.of({O_NEGRO_BALL, O_NEGRO_ANTIBALL}).on_step(leave_trail(O_ESTELA_NEGRA));
  rules.of(black_balls).on_contact(piercing_enemies, die());
  // Most enemies only wake this one, and it meets them again as a ball.
  rules.of(O_NEGRO_MINI_ANTIBALL)
      .on_contact(piercing_enemies - range(O_ENEMIGO_06, O_ENEMIGO_08), become(O_MINI_ANTIBALL));
}

}  // namespace zorvel
