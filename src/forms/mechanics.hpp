#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "flow/death.hpp"
#include "world/actions.hpp"
#include "world/groups.hpp"

/// What the families of forms share: gravity, ground, trails and enemies. Speeds are pixels a frame,
/// and negative is up.
namespace zorvel {

/// What kills most forms, unless they stomp it.
inline constexpr KindSet enemies = hazards | stompable;
/// The few that also reach the forms which pass through the rest of a level.
inline constexpr KindSet piercing_enemies =
    range(O_ENEMIGO_05, O_ENEMIGO_10) | O_BOSS_01 | range(O_BOSS_02, O_BOSS_05);

enum class Side : std::uint8_t { below, above };

/// Where a form comes to rest under a pull.
constexpr Side ground_of(double gravity) { return gravity > 0 ? Side::below : Side::above; }

/// Acts only while there is a solid within a pixel of the form on that side.
Action when_touching(Side side, Action action);

/// The reach of a move to contact that has no limit.
inline constexpr int any_distance = 0;

/// Closes the gap to a block by at most `reach` pixels and stops, wherever the block came from.
Action stand(int reach);

/// Stands if the form is moving toward its ground, and dies if not. Which face of the block it met
/// plays no part: a wall kills because a form at rest is moving nowhere.
Action land(Side ground);

inline constexpr double usual_trail_speed = 15;

/// `no_kind` leaves none.
Action leave_trail(Kind trail, double speed = usual_trail_speed);

/// Gives forms their two ends: death on what is deadly to them, and removal without a trace.
Rules::Builder add_mortal(Rules& rules, const KindSet& forms, const KindSet& deadly,
                          const Action& death = die());

/// A form that falls until it lands, upward if it is an anti form.
struct Body {
  Kind kind;
  double gravity;
  KindSet lands_on;
  Kind trail = no_kind;
  std::optional<double> bounce{};  ///< Off a stomped enemy. A form without one cannot stomp.
  double fastest_fall = std::numeric_limits<double>::infinity();  ///< Downward only.

  constexpr Side ground() const { return ground_of(gravity); }
};

/// All of such a form but its control, pads and orbs, which the caller adds to the result.
Rules::Builder add_body(Rules& rules, const Body& body);

}  // namespace zorvel
