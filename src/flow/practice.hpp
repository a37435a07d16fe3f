#pragma once

#include <optional>

#include "world/world.hpp"

namespace zorvel {

/// Keeps the checkpoint, slot "PRA", in a room that holds the practice restarter.
///
/// A moment first waits as the candidate, and becomes the checkpoint only when the next is taken.
/// So the player always comes back to a moment that they survived by two seconds or more.
class Practice {
 public:
  /// The room's start is its first checkpoint.
  void start_room(World& world);
  /// After a load, which makes the candidate a moment of some other past.
  void start_over(const World& world);
  void end_frame(World& world);

  bool is_on() const { return practising_; }

  /// False, and nothing is loaded, if there is no checkpoint.
  bool load_checkpoint(World& world) const;

 private:
  void save(World& world, State state);

  bool practising_ = false;
  int frames_waited_ = 0;
  std::optional<State> candidate_;
  std::optional<State> checkpoint_;
};

}  // namespace zorvel
