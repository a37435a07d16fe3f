#pragma once

#include "world/groups.hpp"
#include "world/world.hpp"

namespace zorvel {

/// The kinds that a death stops. The rest of the level slides on until the room restarts.
inline constexpr KindSet freeze_list =
    (range(C_BALL, C_STAR) - KindSet{C_MINI_ROBOT, C_MINI_ANTIROBOT, C_MINI_NAVE, C_MINI_ANTINAVE, C_BOMB}) |
    range(O_ROTACION_90, O_ROTACION_CONTINUA) | range(O_VELOCIDAD_XMITAD, O_VELOCIDAD_X4) |
    range(O_TEMA_ROJO, O_TEMA_NEGRO) | range(O_FONDO_ROJO, O_FONDO_RAYAS) |
    range(O_ANIMATED_01, O_ANIMATED_CLOSE) | KindSet{O_RESPLANDOR_01, O_RESPLADOR_X2, O_RESPLADOR_X3} |
    decorations | floors | pads | orbs | range(O_ENEMIGO_01, O_ENEMIGO_15) | range(O_VACIO_A, O_VACIO_30) |
    range(O_V_01, O_V_05) | KindSet{O_VACIO_27, O_BOLAS_APRETAR} |
    KindSet{O_DESTRUYE_PERSONAJE, O_APARECE_PERSONAJE, O_TELEPORT_EJE_X, O_TELEPORT_EJE_Y};

/// The death sequence: makes the death object, shows a firework, and removes the instance.
Action die(EffectSize size = EffectSize::large, Colour firework = colour::purple);

/// The death object, which stops the level, paces the advert and restarts the room.
void add_death(Rules& rules);

}  // namespace zorvel
