#pragma once

#include <deque>

#include "platform/viewport.hpp"
#include "world/input.hpp"

namespace zorvel {

/// Spreads what the hands do over frames, so that no button changes twice in one: the shortest tap
/// is held for a frame, and the shortest gap between two is released for one.
class InputQueue {
 public:
  /// Far from anything that could be pointed at.
  static constexpr Vec nowhere{-10000, -10000};

  /// In view coordinates: the letterbox undone, but not the turn.
  void point_at(Vec pointer) { pointer_ = pointer; }
  Vec pointer() const { return pointer_; }

  void change(Button button, bool down) { changes_.push_back({button, down, pointer_}); }

  /// Forgets what is waiting and releases what is held, without that counting as a click on anything.
  void let_go();

  /// The input of the next frame.
  Input take(const Turn& turn);

 private:
  struct Change {
    Button button;
    bool down;
    Vec pointer;
  };

  std::deque<Change> changes_;
  Input held_;
  Vec pointer_ = nowhere;
};

}  // namespace zorvel
