#pragma once

#include <algorithm>
#include <chrono>

#include "world/geometry.hpp"

namespace zorvel {

using Seconds = std::chrono::duration<double>;

/// Turns the time between two pictures into frames of the game.
class FrameClock {
 public:
  /// How many frames have come due.
  int advance(Seconds elapsed) {
    progress_ += std::min(elapsed.count() * frames_per_second, most_frames_at_once);
    const int due = static_cast<int>(progress_);
    progress_ -= due;
    return due;
  }

  /// How far the next frame has come, from 0 up to 1.
  double progress() const { return progress_; }

 private:
  /// Enough for a slow display. What a stall takes beyond this is dropped: catching up would race
  /// the player into whatever lies ahead.
  static constexpr double most_frames_at_once = 2;

  double progress_ = 0;
};

}  // namespace zorvel
