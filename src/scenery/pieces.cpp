/*
 * Gives the coin, the orbs, some decorations and the villains their behaviour. Constant kind sets
 * say who may touch what, and add_pieces() ties them to actions. The one value kept outside the
 * instances is the coin counter in the world's globals.
 */
#include "scenery/scenery.hpp"
#include "world/actions.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

constexpr KindSet coin_collectors =
    (range(O_WAVE, O_MINI_ANTIBALL) - O_ANTIWAVE) | range(O_ROBOT, O_ANTIROBOT_VUELA) |
    range(O_UFO, O_MINI_ANTIBALL_GRAVITY) | spiders | KindSet{O_NAVE, O_ANTINAVE, TELEP, O_EYES};

constexpr std::pair<Kind, Colour> orb_colours[] = {
    {O_ORBE_AMARILLO, colour::yellow}, {O_ORBE_AZUL, colour::azure},    {O_ORBE_VERDE, colour::green},
    {O_ORBE_ROSA, colour::pink},       {O_ORBE_MORADO, colour::violet},
};

/// What all three villains lay hands on.
constexpr KindSet villain_prey =
    range(O_ROTACION_90, O_ROTACION_360) | range(O_VELOCIDAD_XMITAD, O_VELOCIDAD_X4) |
    range(O_DECO_OSCURO_01, O_DECO_OSCURO_08) | range(O_DECO_MIRQUEN_02, O_DECO_MIRQUEN_04) |
    O_DECO_MIRQUEN_10 | range(O_DECO_RARO_01, O_DECO_RARO_05) | KindSet{O_DECO_RARO_09, O_DECO_RARO_10} |
    range(O_DECO_BASICO_01, O_DECO_BASICO_04) | range(O_SALTO_NORMAL, O_SALTO_LARGO) |
    (orbs - O_ORBE_MORADO) | O_PRESA;
constexpr KindSet flung = villain_prey | O_DECO_MIRQUEN_01 | range(O_ENEMIGO_05, O_ENEMIGO_08);
constexpr KindSet swallowed = villain_prey | KindSet{O_DECO_MIRQUEN_08, O_DECO_MIRQUEN_09};
// Guards the ranges above, which change size without notice when a kind is added between their
// ends. The villains share 44 kinds: flung adds 1 + 4 to make 49, and swallowed adds 2 to make 46.
static_assert(coin_collectors.size() == 25 && flung.size() == 49 && swallowed.size() == 46);

void count_coin(World& world, Instance&) { ++world.globals().coin[0]; }

}  // namespace

void add_pieces(Rules& rules) {
  // An O_ANTIWAVE is not among the collectors and has its own rule: the coin vanishes uncounted.
  rules.of(O_VACIO_27).on_contact(coin_collectors, all(count_coin, vanish)).on_contact(O_ANTIWAVE, vanish);

  for (const auto& [orb, colour] : orb_colours) rules.of(orb).on_step(paint(colour));
  // Only one that a room places: a used orb comes here by a kind change, and keeps its pace.
  rules.of(O_ORBE_NEGRO).on_creation(set_motion(direction::left, 22));

  rules.of(O_DECO_MIRQUEN_08).on_contact(O_ACELERADOR, set_motion(direction::left, 30));
  rules.of(O_DECO_RARO_06)
      .on_held(Button::a, ask(request::Save{}))
      .on_held(Button::s, ask(request::Load{Slot::a}));

  // The two headings lie 40 degrees to either side of 180, so the two villains fling things along
  // mirrored paths.
  rules.of(O_EL_MALO_ARRIBA).on_contact(flung, on_other(set_motion(140, 20)));
  rules.of(O_EL_MALO_ABAJO).on_contact(flung, on_other(set_motion(220, 20)));
  rules.of(O_EL_MALO_DESTRUCTOR).on_contact(swallowed, on_other(vanish));
}

}  // namespace zorvel
