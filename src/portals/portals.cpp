/*
 * Sets up the contact rules by which a player changes form at the start of a level, at portals and
 * at a potion. Small tables hold the pairs of kinds, and loops in the add functions turn each row
 * into a rule. An instance's kind is its form, so a change is a kind change and no other state is
 * kept. Either the toucher changes and the touched thing vanishes, or the touched thing becomes
 * the player and the toucher vanishes.
 */
#include "portals/portals.hpp"

#include "world/actions.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

struct FormPortal {
  Kind kind;
  Kind form;
  KindSet also_passing{};  ///< The forms that it leaves alone besides its own.
};

// A form listed in a row passes its portal without using it up. For C_BALL_GRAVITY that is
// O_BALL_GRAVITY and O_ANTIBALL_GRAVITY.
constexpr FormPortal form_portals[] = {
    {C_BALL, O_BALL},
    {C_ANTIBALL, O_ANTIBALL},
    {C_MINIBALL, O_MINI_BALL},
    {C_MINI_ANTIBALL, O_MINI_ANTIBALL},
    {C_UFO, O_UFO},
    {C_ANTIUFO, O_ANTIUFO},
    {C_MINI_UFO, O_MINI_UFO},
    {C_MINI_ANTIUFO, O_MINI_ANTIUFO},
    {C_BALL_GRAVITY, O_BALL_GRAVITY, O_ANTIBALL_GRAVITY},
    {C_MINI_BALL_GRAVITY, O_MINI_BALL_GRAVIT, O_MINI_ANTIBALL_GRAVITY},
    {C_ROBOT, O_ROBOT, O_ROBOT_VUELA},
    {C_ANTIROBOT, O_ANTIROBOT},
    {C_MINI_ROBOT, O_MINI_ROBOT, O_MINI_ROBOT_VUELA},
    {C_MINI_ANTIROBOT, O_MINI_ANTI_ROBOT, O_MINI_ANTI_ROBOT_VUELA},
    {C_NAVE, O_NAVE},
    {C_MINI_NAVE, O_MINI_NAVE},
    {C_ANTINAVE, O_ANTINAVE},
    {C_MINI_ANTINAVE, O_MINI_ANTINAVE},
    {C_ARANA, O_ARA_A, O_ANTIARA_A},
    {C_BOMB, O_BOMB, range(O_BOMB_01, O_BOMB_03)},
    {C_STAR, O_STAR},
};

/// One kind that turns into a form.
struct Source {
  Kind kind;
  Kind form;
};

constexpr Source wave_portals[] = {
    {C_WAVE, O_WAVE},
    {C_ANTIWAVE, O_ANTIWAVE},
    {C_MINI_WAVE, O_MINI_WAVE},
    {C_MINI_ANTIWAVE, O_MINI_ANTIWAVE},
};

constexpr Source start_markers[] = {
    {O_INICIA_O_BALL, O_BALL},
    {O_INICIA_UFO, O_UFO},
    {O_INICIA_MINI_BALL_GRAVITY, O_MINI_BALL_GRAVIT},
    {O_INICIA_MINI_ANTIBALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY},
    {O_INICIA_MINI_WAVE_, O_MINI_WAVE},
    {O_INICIA_ANTI_MINI_WAVE, O_MINI_ANTIWAVE},
};

struct Brew {
  KindSet drinkers;
  Kind form;
};

// Each range takes in whatever kinds stand between its two ends, so the order in which kinds are
// declared matters here.
constexpr Brew brews[] = {
    {range(O_BALL, O_MINI_ANTIBALL), O_UMBRIK_BALL},
    {range(O_ROBOT, O_MINI_ANTI_ROBOT_VUELA), O_UMBRIK_ROBOT},
    {{O_BALL_GRAVITY, O_MINI_BALL_GRAVIT}, O_UMBRIK_BALL_GRAVITY},
    {{O_ANTIBALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY}, O_UMBRIK_ANTIBALL_GRAVITY},
    {range(O_NAVE, O_MINI_ANTINAVE), O_UMBRIK_NAVE},
};

/// Every meeting here changes both sides.
ContactRule both(Action on_self, Action on_toucher) {
  // The actions are moved into the closure, so the rule owns them and may outlive the call that
  // made it.
  return [on_self = std::move(on_self), on_toucher = std::move(on_toucher)](World& world, Instance& self,
                                                                            Instance& toucher) {
    on_self(world, self);
    on_toucher(world, toucher);
  };
}

void add_form_portals(Rules& rules) {
  for (const FormPortal& portal : form_portals) {
    rules.of(portal.kind)
        .on_contact(changeable_forms - portal.form - portal.also_passing, both(vanish, become(portal.form)));
  }
  // A row holds just one resulting form, so this second outcome of the same portal needs its own
  // rule.
  rules.of(C_BALL_GRAVITY).on_contact(O_MINI_ANTIBALL_GRAVITY, both(vanish, become(O_ANTIBALL_GRAVITY)));

  // A wave portal itself becomes the player, so that the wave starts in the mouth of its corridor.
  for (const Source& portal : wave_portals) {
    rules.of(portal.kind).on_contact(changeable_forms - portal.form, both(become(portal.form), vanish));
  }
}

void add_start_portals(Rules& rules) {
  // The speed is 0, so the new O_EYES gets no motion from the launch.
  const Action make_eyes = launch(O_EYES, direction::right, 0);
  // The pair is not created here: it comes from INICIO_TELEP and INICIO_TELEP_INVISIBLE instances
  // that are already in the room.
  const Action make_teleport_pair =
      all(on_every(INICIO_TELEP, become(TELEP)), on_every(INICIO_TELEP_INVISIBLE, become(TELEP_INVISIBLE)));

  // Portal and toucher both go, and this rule puts nothing in their place.
  rules.of(C_INICIO_BREMO).on_contact(changeable_forms, both(vanish, vanish));
  rules.of(C_INICIO_EYES).on_contact(changeable_forms - O_EYES, both(all(vanish, make_eyes), vanish));
  rules.of(C_INICIO_TELEP)
      .on_contact(changeable_forms - TELEP, both(all(vanish, make_teleport_pair), vanish));
}

}  // namespace

void add_portals(Rules& rules) {
  add_form_portals(rules);
  add_start_portals(rules);
  for (const Source& marker : start_markers) {
    rules.of(marker.kind).on_contact(O_APARECE_PERSONAJE, both(become(marker.form), vanish));
  }
  const Action be_drunk = all(show({Burst::firework, EffectSize::large, colour::yellow}), vanish);
  for (const Brew& brew : brews) {
    rules.of(O_POSION_NEGRA).on_contact(brew.drinkers, both(be_drunk, become(brew.form)));
  }
}

}  // namespace zorvel
