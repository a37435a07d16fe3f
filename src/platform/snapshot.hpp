#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "world/world.hpp"

namespace zorvel {

/// A value as one frame changed it.
template <typename Value>
struct Step {
  Value from{};
  Value to{};

  /// `progress` runs from 0 to 1.
  Value at(double progress) const { return from + (to - from) * progress; }
};

/// An instance as it is drawn.
struct Figure {
  std::uint32_t id = 0;
  Kind kind = no_kind;
  Sprite sprite = no_sprite;
  int image = 0;
  Step<Vec> place;
  Vec speed;
  Vec scale;
  Colour tint = colour::white;
  float alpha = 1;
  std::optional<Vec> birthplace;  ///< Unknown for what was there at a cut.
  std::string_view label;         ///< Owned by the room.
};

/// What the last frame did to all that is near the view. Pictures between two frames are drawn from it.
class Snapshot {
 public:
  Snapshot() = default;
  /// A cut: a room has started or a game was loaded, and nothing moves in from anywhere.
  explicit Snapshot(const World& world) : Snapshot(world, nullptr) {}
  /// The world is one frame on from `before`.
  Snapshot(const World& world, const Snapshot& before) : Snapshot(world, &before) {}

  std::vector<Figure> figures;  ///< By id, the hidden ones left out.
  KindSet kinds;                ///< Of those figures.
  Step<double> view_angle;
  Step<double> scrolled;  ///< Pixels since the cut.
  int background = 1;

 private:
  Snapshot(const World& world, const Snapshot* before);
  void follow(const Snapshot& before);

  bool after_death_ = false;
};

}  // namespace zorvel
