#pragma once

#include <utility>

#include "world/kinds.hpp"

/// The sets of kinds that several families of rules share.
namespace zorvel {

inline constexpr KindSet black_balls = range(O_NEGRO_BALL, O_NEGRO_MINI_ANTIBALL);
/// The 43 forms that portals can change and rotation triggers answer: all but the black balls.
inline constexpr KindSet changeable_forms =
    range(O_WAVE, O_UMBRIK_NAVE) | range(O_BOMB, TELEP) | KindSet{O_STAR, O_EYES};
/// All 47.
inline constexpr KindSet player_forms = changeable_forms | black_balls;
inline constexpr KindSet ships = range(O_NAVE, O_UMBRIK_NAVE);
inline constexpr KindSet spiders{O_ARA_A, O_ANTIARA_A};
inline constexpr KindSet trails = range(O_ESTELA_BALL, O_ESTELA_ANTIWAVE);

inline constexpr KindSet floors = range(O_PISO_01, O_C_PISO_10);
inline constexpr KindSet solid_blocks = range(O_PISO_01, O_CONS_10);
/// What stops probes and moves to contact, whether or not a form has a rule for it.
inline constexpr KindSet solids = solid_blocks | O_PARED;

inline constexpr KindSet pads = range(O_SALTO_NORMAL, O_SALTO_OBLIGATORIO_ABAJO);
/// The spent orb included.
inline constexpr KindSet orbs = range(O_ORBE_AMARILLO, O_ORBE_NEGRO);

inline constexpr KindSet hazards = range(O_ENEMIGO_01, O_BOSS_01) | range(O_BOSS_04, O_ES_05);
inline constexpr KindSet stompable{O_BOSS_02, O_BOSS_03};
inline constexpr KindSet wave_hazards = range(O_WAVE_01, O_WAVE_05);
inline constexpr KindSet star_hazards = range(O_STAR_01, O_STAR_05) | O_STAR_TRAMPA;

inline constexpr KindSet decorations = range(O_DECO_OSCURO_01, O_DECO_BASICO_15) - O_VACIO_27;
inline constexpr KindSet music_kinds = range(SOUND_01, SOUND_PRACTICE);

/// The background that each trigger shows.
inline constexpr std::pair<Kind, int> background_triggers[] = {
    {O_FONDO_ROJO, 1},   {O_FONDO_MORADO, 2},    {O_FONDO_BLANCO, 3},       {O_FONDO_ROSA, 4},
    {O_FONDO_ROSITA, 5}, {O_FONDO_AZUL, 6},      {O_FONDO_CIELO, 7},        {O_FONDO_VERDE, 8},
    {O_FONDO_NEGRO, 9},  {O_FONDO_AMARILLO, 10}, {O_FONDO_AMARILLENTO, 11}, {O_FONDO_RAYAS, 12},
};

}  // namespace zorvel
