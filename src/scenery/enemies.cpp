#include "scenery/scenery.hpp"
#include "world/actions.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

constexpr double shot_speed = 25;

struct FightingState {
  Kind kind;
  double heading;
  Kind after_turn;
};

constexpr FightingState fighting_states[] = {
    {O_BOSS_01_ARRIBA, direction::up, O_BOSS_01_ABAJO},
    {O_BOSS_01_ABAJO, direction::down, O_BOSS_01_ARRIBA},
};

Action two_sparks(Colour first, Colour second, Vec offset) {
  return all(show({Burst::firework, EffectSize::small, first}, offset),
             show({Burst::firework, EffectSize::small, second}, offset));
}

/// The boss's state is its kind, and the markers that a level places drive it from one to the next.
void add_boss(Rules& rules) {
  rules.of(O_BOSS_01).on_contact(O_BOSS_ENTRADA, become(O_BOSS_01_ARRIBA));
  for (const FightingState& state : fighting_states) {
    rules.of(state.kind)
        .on_step(set_motion(state.heading, 22))
        .on_animation_end(launch(O_EX_01, direction::left, shot_speed))
        .on_contact(O_BOSS_GIRO, become(state.after_turn))
        .on_contact(O_BOSS_FIN, become(O_BOSS_01_RETIRADA));
  }
  rules.of(O_BOSS_01_RETIRADA).on_step(set_motion(direction::right, 15)).on_contact(O_BOSS_SALIDA, vanish);

  // In every frame, because speed portals count it as part of the level.
  rules.of(O_EX_01).on_step(set_motion(direction::left, shot_speed));
}

}  // namespace

void add_enemies(Rules& rules) {
  add_boss(rules);
  rules.of({O_ENEMIGO_06, O_ENEMIGO_09}).on_step(paint(colour::white));
  rules.of(O_BOSS_02).on_removal(two_sparks(colour::red, colour::yellow, {}));
  rules.of(O_BOSS_03).on_removal(two_sparks(colour::yellow, colour::red, {62, 36}));

  rules.of(stompable | KindSet{O_ENEMIGO_09, O_BOSS_01})
      .on_contact(O_BALA_UMBRIK_, all(show({Burst::firework, EffectSize::large, colour::red}), vanish));
  rules.of(O_ELIMINA_BALAS).on_contact({O_BALA_UMBRIK_, O_BALA_PERDIDA}, on_other(vanish));
}

}  // namespace zorvel
