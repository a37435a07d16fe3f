#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/colours.hpp"
#include "world/geometry.hpp"
#include "world/kinds.hpp"

namespace zorvel {

struct Instance {
  static constexpr std::int32_t not_placed = -1;

  Vec position;        ///< The centre of picture and shape.
  Vec speed;           ///< Pixels a frame.
  double gravity = 0;  ///< Added to speed.y in every frame; negative pulls up.
  Vec scale{1, 1};
  Kind kind = no_kind;        ///< Set through World::change_kind.
  Sprite sprite = no_sprite;  ///< Set, with the next two, through World::set_sprite.
  std::uint32_t id = 0;
  double image = 0;
  double image_speed = 0;
  Colour tint = colour::white;
  float alpha = 1;
  std::int32_t angle = 0;               ///< How far a spin controller has turned the view.
  std::int32_t placement = not_placed;  ///< Which of the room's placements made it.

  Box shape_at(Vec place) const {
    const Size shape = look_of(kind).shape;
    return Box::around(place, {shape.width * scale.x, shape.height * scale.y});
  }
  Box shape() const { return shape_at(position); }

  /// Tints it and makes it opaque.
  void paint(Colour colour) {
    tint = colour;
    alpha = 1;
  }

  bool operator==(const Instance&) const = default;
};

/// The values that outlive a room. Entry 1 of a table is its element 0.
struct Globals {
  std::array<int, 15> player{};
  std::array<int, 1> coin{};
  std::array<int, 1> pacman{};
  std::array<int, 16> lvl{};
  int deaths = 0;
  bool interLoading = false;  ///< An advert has been requested.

  bool operator==(const Globals&) const = default;
};

/// SplitMix64. The standard distributions differ between libraries, and a replay must not.
struct Random {
  std::uint64_t state = 0;

  /// From 0 up to, but never, `limit`.
  double below(double limit) {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return static_cast<double>((bits ^ (bits >> 31U)) >> 11U) * 0x1p-53 * limit;
  }

  bool operator==(const Random&) const = default;
};

inline constexpr int background_count = 12;

/// The whole game between two frames, as one plain value: a saved game is a copy of it.
struct State {
  std::size_t room = 0;             ///< Index into the Rooms.
  std::vector<Instance> instances;  ///< By ascending id.
  std::uint32_t next_id = 1;
  Globals globals;
  int view_angle = 0;  ///< Degrees counterclockwise; a spin never wraps it.
  int background = 1;  ///< 1 to background_count.
  Random random;

  bool operator==(const State&) const = default;
};

}  // namespace zorvel
