// A press flips a gravity ball into its partner, which falls the other way.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

// What a press does to a ball. The rows below form pairs that name each other, so a second flip
// brings back the first kind.
struct Flip {
  Kind partner;
  /// Off a floor it takes a nudge: the partner has no gravity while there is a block below it.
  std::optional<double> nudge{};
  // When false, the press counts only while the ball touches its ground, as for the first two
  // rows. The mini and UMBRIK kinds flip anywhere.
  bool in_air = false;
};

struct GravityBall {
  Body body;
  Flip flip;
  // The mini and UMBRIK rows leave the pads and orbs empty, so they get no boost rules and pass
  // through them all.
  Pads pads{};
  Orbs orbs{};
};

// clang-format off
constexpr GravityBall gravity_balls[] = {
    {.body = {.kind = O_BALL_GRAVITY, .gravity = 4.2, .lands_on = solids,
              .trail = O_ESTELA_GRAVITY, .bounce = -20, .fastest_fall = 40},
     .flip = {.partner = O_ANTIBALL_GRAVITY, .nudge = -1},
     .pads = {.normal = -30, .low = -20},
     .orbs = {.yellow = -30, .green = 30, .flips_to = O_ANTIBALL_GRAVITY,
              .waits_as = O_NEGRO_ANTIBALL_GRAVITY}},

    {.body = {.kind = O_ANTIBALL_GRAVITY, .gravity = -4.2, .lands_on = solids,
              .trail = O_ESTELA_ANTIGRAVITY, .bounce = 20},
     .flip = {.partner = O_BALL_GRAVITY, .nudge = 1},
     .pads = {.normal = 30, .low = 20},
     .orbs = {.yellow = 30, .green = -30, .flips_to = O_BALL_GRAVITY, .waits_as = O_NEGRO_BALL_GRAVITY}},

    {.body = {.kind = O_MINI_BALL_GRAVIT, .gravity = 3.5, .lands_on = solids,
              .bounce = -20, .fastest_fall = 40},
     .flip = {.partner = O_MINI_ANTIBALL_GRAVITY, .nudge = -1, .in_air = true}},

    {.body = {.kind = O_MINI_ANTIBALL_GRAVITY, .gravity = -2.5, .lands_on = solid_blocks,
              .bounce = 20, .fastest_fall = 40},
     .flip = {.partner = O_MINI_BALL_GRAVIT, .in_air = true}},

    {.body = {.kind = O_UMBRIK_BALL_GRAVITY, .gravity = 4.2, .lands_on = solid_blocks,
              .trail = O_ESTELA_GRAVITY, .bounce = -20, .fastest_fall = 40},
     .flip = {.partner = O_UMBRIK_ANTIBALL_GRAVITY, .nudge = -1, .in_air = true}},

    {.body = {.kind = O_UMBRIK_ANTIBALL_GRAVITY, .gravity = -4.2, .lands_on = solid_blocks,
              .trail = O_ESTELA_ANTIGRAVITY, .bounce = 20},
     .flip = {.partner = O_UMBRIK_BALL_GRAVITY, .in_air = true}},
};
// clang-format on

Action flip_from(Side ground, const Flip& flip) {
  Action turn = become(flip.partner);
  // The nudge replaces the old speed before the kind changes. An O_MINI_BALL_GRAVIT that falls at
  // 30 starts as its partner at -1, while the partner has no nudge and flips back at the speed it
  // had.
  if (flip.nudge) turn = all(set_vertical_speed(*flip.nudge), turn);
  return flip.in_air ? turn : when_touching(ground, turn);
}

}  // namespace

void add_gravity_balls(Rules& rules) {
  for (const GravityBall& ball : gravity_balls) {
    // It must be the press, not the hold: both partners answer the button, so a held one would
    // flip those that turn in the air back and forth.
    add_body(rules, ball.body).on_pressed(Button::primary, flip_from(ball.body.ground(), ball.flip));
    // Of the boosts in the first two rows only the green orb flips, since neither the gravity pad
    // nor the blue orb has a speed there.
    add_boosts(rules, ball.body.kind, ball.pads, ball.orbs);
  }
}

}  // namespace zorvel
