#pragma once

#include "world/groups.hpp"
#include "world/rules.hpp"

namespace zorvel {

/// A carrier holds the theme as its kind, for the particles that come into being later: they take
/// their colour from the carrier that they touch.
namespace carrier {
inline constexpr Kind red = object363;
inline constexpr Kind purple = object370;
inline constexpr Kind blue = object371;
inline constexpr Kind cyan = object372;
inline constexpr Kind yellow = object373;
inline constexpr Kind green = object374;
inline constexpr Kind black = object977;
inline constexpr Kind white = object1094;
inline constexpr Kind grey = object1109;
}  // namespace carrier

inline constexpr KindSet carriers = range(carrier::red, carrier::grey);

/// The kinds that a theme portal tints.
inline constexpr KindSet tinted_kinds =
    range(O_DECO_BASICO_03, O_DECO_BASICO_05) | range(O_DECO_RARO_01, O_DECO_RARO_05) |
    KindSet{O_DECO_RARO_09, O_DECO_RARO_10, O_DECO_OSCURO_10} | (floors - KindSet{O_PISO_04, O_C_PISO_10}) |
    KindSet{O_ENEMIGO_01, O_ENEMIGO_02, O_ENEMIGO_04, O_ENEMIGO_09, O_ENEMIGO_10} |
    range(O_ENEMIGO_12, O_ENEMIGO_15);

void add_themes(Rules& rules);

}  // namespace zorvel
