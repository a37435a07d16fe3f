#include "themes/themes.hpp"

#include "world/actions.hpp"

namespace zorvel {
namespace {

struct Theme {
  Kind portal;
  Colour tint;
  Kind carrier;
};

constexpr Theme themes[] = {
    {O_TEMA_ROJO, colour::red, carrier::red},
    {O_TEMA_MORADO, colour::violet, carrier::purple},
    {O_TEMA_AZUL, colour::azure, carrier::blue},
    {O_TEMA_AMARILLO, colour::light_yellow, carrier::yellow},
    {O_TEMA_ROSA, colour::magenta, carrier::purple},
    {O_TEMA_VERDE, colour::lime, carrier::green},
    // These two are named for the backdrop that they suit, and paint the level its opposite.
    {O_TEMA_NEGRO, colour::white, carrier::white},
    {O_TEMA_BLANCO, colour::black, carrier::black},
};

}  // namespace

void add_themes(Rules& rules) {
  for (const Theme& theme : themes) {
    rules.of(theme.portal)
        .on_contact(player_forms, all(on_every(carriers, become(theme.carrier)),
                                      on_every(tinted_kinds, paint(theme.tint))));
  }
}

}  // namespace zorvel
