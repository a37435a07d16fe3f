#pragma once

#include <optional>

#include "world/world.hpp"

/// Pads and orbs. What each does is up to the form that meets it.
namespace zorvel {

/// The vertical speed that a pad or an orb sets. A form without one passes through it.
using Boost = std::optional<double>;

/// Pads act in every frame of contact, without input.
struct Pads {
  Boost normal{};
  Boost gravity{};
  Boost low{};
  Boost high{};
  Boost up{};
  Boost down{};
  Kind flips_to = no_kind;  ///< On the gravity pad.
};

/// Orbs act once, when the primary button or the Up key is held during the contact.
struct Orbs {
  Boost yellow{};
  Boost blue{};
  Boost green{};
  Boost pink{};
  Boost purple{};
  Boost white{};
  Kind flips_to = no_kind;  ///< On the blue and the green orb.
  Kind waits_as = no_kind;  ///< The black ball that the red orb becomes, in place of the form.
};

void add_boosts(Rules& rules, const KindSet& forms, const Pads& pad, const Orbs& orb);

/// Once triggered, runs `effect` on the form and turns the orb into `remains`.
ContactRule use_orb(Action effect, Kind remains = O_ORBE_NEGRO);

// The fully charged bomb and the star share these, and both flip into a plain anti ball.
inline constexpr Pads charged_pads{
    .normal = -40, .gravity = -35, .low = -20, .high = -50, .flips_to = O_ANTIBALL};
inline constexpr Orbs charged_orbs{.yellow = -30,
                                   .blue = -35,
                                   .green = 30,
                                   .pink = -20,
                                   .white = -50,
                                   .flips_to = O_ANTIBALL,
                                   .waits_as = O_NEGRO_ANTIBALL};

}  // namespace zorvel
