// A press on its ground flips a spider, and its gravity is so strong that the fall is all but a leap.
// No block kills it. Unlike a gravity ball it gets no nudge, so flipped on a floor it stays there
// until the floor ends.

#include "forms/boosts.hpp"
#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {
namespace {

struct Spider {
  Body body;
  Kind partner;
  int reach;       ///< Toward the block that stops it.
  double smoke_y;  ///< From its centre.
  Pads pads;
};

// clang-format off
constexpr Spider both_spiders[] = {
    {.body = {.kind = O_ARA_A, .gravity = 25, .lands_on = solids, .trail = O_ESTELA_ARANA},
     .partner = O_ANTIARA_A, .reach = 40, .smoke_y = -48,
     .pads = {.normal = -75, .low = -20, .high = -50, .up = -40, .down = 40}},

    {.body = {.kind = O_ANTIARA_A, .gravity = -25, .lands_on = solid_blocks, .trail = O_ESTELA_ANTIARANA},
     .partner = O_ARA_A, .reach = 12, .smoke_y = 48,
     .pads = {.normal = 40, .low = 20, .high = 50, .up = 40, .down = -40}},
};
// clang-format on

Action puff_of_smoke(Vec offset) {
  constexpr Colour deep_red = rgb(64, 0, 0);
  return all(show({Burst::smoke, EffectSize::medium, deep_red, Layer::below}, offset),
             show({Burst::smoke, EffectSize::small, colour::red, Layer::below}, offset));
}

}  // namespace

void add_spiders(Rules& rules) {
  for (const Spider& spider : both_spiders) {
    const Action flip = become(spider.partner);
    add_body(rules, spider.body)
        .on_pressed(Button::primary,
                    when_touching(spider.body.ground(), all(puff_of_smoke({0, spider.smoke_y}), flip)))
        .on_contact(spider.body.lands_on, stand(spider.reach))
        .on_contact(O_BLOQUE_01, stand(any_distance))
        .on_contact(O_SALTO_GRAVEDAD, flip);
    add_boosts(rules, spider.body.kind, spider.pads, {});
  }
}

}  // namespace zorvel
