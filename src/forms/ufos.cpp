// Every press kicks a UFO against its gravity, on the ground and in the air alike.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

struct Ufo {
  Body body;
  double kick;
};

// clang-format off
constexpr Ufo ufos[] = {
    {.body = {.kind = O_UFO, .gravity = 2, .lands_on = solids, .trail = O_ESTELA_UFO, .bounce = -20},
     .kick = -18},
    {.body = {.kind = O_ANTIUFO, .gravity = -2, .lands_on = solid_blocks, .trail = O_ESTELA_ANTIUFO,
              .bounce = 20},
     .kick = 18},
    {.body = {.kind = O_MINI_UFO, .gravity = 3, .lands_on = solids},
     .kick = -25},
    {.body = {.kind = O_MINI_ANTIUFO, .gravity = -3, .lands_on = solid_blocks, .bounce = 20},
     .kick = 25},
};
// clang-format on

}  // namespace

void add_ufos(Rules& rules) {
  for (const Ufo& ufo : ufos) {
    add_body(rules, ufo.body).on_pressed(Button::primary, set_vertical_speed(ufo.kick));
  }
}

}  // namespace zorvel
