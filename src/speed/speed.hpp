#pragma once

#include "world/groups.hpp"
#include "world/rules.hpp"

namespace zorvel {

/// The kinds that make up the moving level. No variable holds its speed: there is only their motion.
inline constexpr KindSet scroll_list =
    range(C_BALL, C_STAR) | KindSet{O_BOLAS_APRETAR, O_V_25} |  // portals, tap targets
    range(O_ROTACION_90, O_ROTACION_CONTINUA) | range(O_VELOCIDAD_XMITAD, O_MAGIC_03) |  // triggers
    range(O_RESPLANDOR_01, O_RESPLANDOR_10) | decorations | O_VACIO_27 |                 //
    range(O_PEX_01, O_UMBRIK_10) | O_BLOQ_ARENA | solid_blocks | pads | orbs |           // terrain
    range(O_WAVE_01, O_STAR_05) | hazards | stompable |                                  // dangers
    KindSet{O_DESTRUYE_PERSONAJE, O_APARECE_PERSONAJE} | range(O_TELEPORT_EJE_Y, O_POSION_BLANCA) |
    range(O_VACIO_A, O_VACIO_D) | range(O_V_01, O_V_24);  // exits, signs

/// Sets the scroll list moving from its creation, and adds the six portals that change its speed.
void add_speed(Rules& rules);

}  // namespace zorvel
