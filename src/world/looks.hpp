#pragma once

#include <cstdint>

#include "world/geometry.hpp"

namespace zorvel {

/// Drawing order, back to front. What is hidden shows in the level editor only.
enum class Depth : std::uint8_t {
  backdrop,
  glow,
  wall,
  scenery,
  sign,
  trail,
  portal,
  hazard,
  ground,
  item,
  player,
  screen,
  hidden,
};

/// How the picture of a stretched instance fills its place.
enum class Fill : std::uint8_t {
  stretch,
  repeat,
  frame,  ///< The corners keep their size; the edges and the middle stretch.
};

/// The measures that kinds of one design share. The rules depend on them as much as the art does:
/// shapes decide contacts, and animations are the game's only clocks.
struct Look {
  Depth depth = Depth::hidden;
  Size size;   ///< Of the picture.
  Size shape;  ///< Of the box that touches things; it shares the picture's centre.
  int images = 1;
  double speed = 0;  ///< Images a frame.
  Fill fill = Fill::stretch;
};

namespace looks {

// Forms that turn into each other by input or animation share a shape, so that no press sinks one
// into its ground.
inline constexpr Look form{Depth::player, {60, 60}, {54, 54}, 8, 0.5};
inline constexpr Look mini_form{Depth::player, {40, 40}, {34, 34}, 8, 0.5};
inline constexpr Look craft{Depth::player, {76, 60}, {54, 40}, 8, 0.5};
inline constexpr Look mini_craft{Depth::player, {52, 40}, {34, 26}, 8, 0.5};
inline constexpr Look wave{Depth::player, {52, 52}, {34, 34}};
inline constexpr Look mini_wave{Depth::player, {38, 38}, {24, 24}};
// A charge stage lasts 12 frames; the last, which ends in the explosion, 24.
inline constexpr Look charge{Depth::player, {76, 76}, form.shape, 6, 0.5};
inline constexpr Look last_charge{Depth::player, {76, 76}, form.shape, 12, 0.5};
inline constexpr Look trail{Depth::trail, {30, 30}, {30, 30}, 10, 0.5};
inline constexpr Look bullet{Depth::item, {44, 24}, {40, 20}};

// A portal is wider than the fastest scroll step and taller than the ball's jump.
inline constexpr Look portal{Depth::portal, {100, 240}, {70, 240}, 8, 0.25};
inline constexpr Look finish{Depth::portal, {180, 360}, {70, 360}, 8, 0.25};
// Lower than the first step off a gravity pad, which would otherwise flip the form back.
inline constexpr Look pad{Depth::item, {60, 24}, {60, 24}, 6, 0.25};
inline constexpr Look orb{Depth::item, {80, 80}, {76, 76}, 8, 0.25};
inline constexpr Look coin{Depth::item, {48, 48}, {48, 48}, 8, 0.25};
inline constexpr Look potion{Depth::item, {80, 100}, {70, 100}, 8, 0.25};
inline constexpr Look tap_target{Depth::item, {140, 140}, {140, 140}, 8, 0.25};

inline constexpr Look block{Depth::ground, {60, 60}, {60, 60}, 1, 0, Fill::repeat};
inline constexpr Look ledge{Depth::ground, {60, 30}, {60, 30}, 1, 0, Fill::repeat};

// Hazards are smaller than they look, so that a near miss is a miss. Those that are made to be
// stretched keep nearly their whole length, because their margin stretches with them.
inline constexpr Look thorn{Depth::hazard, {60, 60}, {20, 32}};
inline constexpr Look side_thorn{Depth::hazard, {60, 60}, {32, 20}};
inline constexpr Look short_thorn{Depth::hazard, {60, 30}, {24, 14}};
inline constexpr Look tall_thorn{Depth::hazard, {60, 120}, {20, 84}};
inline constexpr Look bramble{Depth::hazard, {60, 30}, {57, 14}, 1, 0, Fill::repeat};
inline constexpr Look flat_fence{Depth::hazard, {60, 60}, {59, 40}, 8, 0.25, Fill::repeat};
inline constexpr Look upright_fence{Depth::hazard, {60, 60}, {40, 57}, 8, 0.25, Fill::repeat};
inline constexpr Look field{Depth::hazard, {60, 60}, {54, 54}, 1, 0, Fill::repeat};
inline constexpr Look creature{Depth::hazard, {60, 60}, {34, 34}, 8, 0.25};
inline constexpr Look urchin{Depth::hazard, {90, 90}, {50, 50}, 8, 0.5};
inline constexpr Look big_urchin{Depth::hazard, {150, 150}, {88, 88}, 8, 0.5};
inline constexpr Look shot{Depth::item, {60, 36}, {34, 18}, 4, 0.5};
inline constexpr Look minion{Depth::item, {72, 60}, {60, 48}, 8, 0.25};
inline constexpr Look wide_minion{Depth::item, {124, 72}, {104, 56}, 8, 0.25};
// The boss fires at each end of its animation: every 12 frames.
inline constexpr Look boss{Depth::item, {200, 200}, {130, 130}, 6, 0.5};
inline constexpr Look villain{Depth::item, {120, 120}, {100, 100}, 8, 0.25};

inline constexpr Look backdrop{Depth::backdrop, {240, 240}, {240, 240}, 16, 0.5, Fill::repeat};
inline constexpr Look picture{Depth::glow, {200, 200}, {200, 200}, 30, 1};
inline constexpr Look glow{Depth::glow, {240, 240}, {240, 240}, 12, 0.5};
inline constexpr Look wall{Depth::wall, {60, 60}, {60, 60}, 1, 0, Fill::repeat};
inline constexpr Look particle{Depth::scenery, {24, 24}, {24, 24}, 14, 0.25};
inline constexpr Look emitter{Depth::hidden, {60, 60}, {60, 60}, 1, 0.1};
inline constexpr Look small_deco{Depth::scenery, {60, 60}, {60, 60}};
inline constexpr Look deco{Depth::scenery, {120, 120}, {120, 120}};
inline constexpr Look tall_deco{Depth::scenery, {120, 240}, {120, 240}};
inline constexpr Look wide_deco{Depth::scenery, {240, 120}, {240, 120}};
inline constexpr Look sign{Depth::sign, {60, 60}, {60, 60}};
inline constexpr Look board{Depth::sign, {360, 72}, {360, 72}, 1, 0, Fill::frame};
inline constexpr Look marker{Depth::hidden, {60, 60}, {60, 60}};

inline constexpr Look title{Depth::sign, {600, 200}, {600, 200}};
inline constexpr Look panel{Depth::sign, {240, 120}, {240, 120}, 1, 0, Fill::frame};
inline constexpr Look button{Depth::screen, {240, 60}, {240, 60}, 1, 0, Fill::frame};
inline constexpr Look touch_button{Depth::screen, {140, 140}, {140, 140}};
inline constexpr Look loading{Depth::screen, {420, 90}, {420, 90}, 30, 1};
inline constexpr Look emblem{Depth::screen, {160, 160}, {160, 160}, 12, 0.5};
inline constexpr Look bouncer{Depth::trail, {76, 60}, {76, 60}, 8, 0.5};

}  // namespace looks
}  // namespace zorvel
