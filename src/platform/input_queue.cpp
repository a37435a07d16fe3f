#include "platform/input_queue.hpp"

namespace zorvel {

void InputQueue::let_go() {
  changes_.clear();
  for (int button = 0; button < button_count; ++button) {
    changes_.push_back({static_cast<Button>(button), false, nowhere});
  }
}

Input InputQueue::take(const Turn& turn) {
  const Input before = held_;
  Vec pointer = pointer_;
  for (; !changes_.empty(); changes_.pop_front()) {
    const Change& change = changes_.front();
    if (change.down == held_.holds(change.button)) continue;
    if (change.down == before.holds(change.button)) break;
    held_.set(change.button, change.down);
    // A click counts where it was made, however far the pointer has gone since.
    if (change.button == Button::primary) pointer = change.pointer;
  }
  held_.pointer = turn.to_room(pointer);
  return held_;
}

}  // namespace zorvel
