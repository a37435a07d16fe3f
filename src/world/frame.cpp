// The stages of a frame, but for the contacts.

#include <algorithm>

#include "world/world.hpp"

namespace zorvel {
namespace {

// Within one edge, the keys' handlers run in this order.
constexpr Button keys[] = {Button::backspace, Button::control, Button::escape, Button::up,
                           Button::del,       Button::digit0,  Button::a,      Button::s};

constexpr std::pair<Button, Edge> pointer_events[] = {
    {Button::primary, Edge::released}, {Button::secondary, Edge::released}, {Button::primary, Edge::pressed},
    {Button::primary, Edge::held},     {Button::secondary, Edge::held},
};

}  // namespace

// The old input is set aside before the new one is stored, since presses and releases are
// differences between the two. Contacts need the positions that move() leaves, and sweep() comes
// last because indices are in use until then.
void World::run_frame(const Input& input) {
  events_.clear();
  requests_.clear();
  controls_.before = controls_.now;
  controls_.now = input;

  animate();
  run_each(Hook::begin_step);
  read_input();
  run_each(Hook::step);
  move();
  run_contacts(Stage::solid);
  run_contacts(Stage::other);
  run_each(Hook::end_step);
  sweep();
}

void World::run_each(Hook hook) {
  // A copy, so that an instance made or changed on the way joins in from the next event.
  noted_ = rosters_.with(hook);
  for (const Index index : noted_) {
    // This comes before the reference is taken, because a vector that grows while a handler runs
    // would leave the reference dangling.
    make_headroom();
    run(hook, state_.instances[index]);
  }
}

// The handlers wait for a second pass, so that none runs while the roster is being walked.
// `noted_` is shared with run_each() and read_pointer(), so none of the three may start inside
// another's loop.
void World::animate() {
  noted_.clear();
  for (const Index index : rosters_.animated()) {
    Instance& instance = state_.instances[index];
    instance.image += instance.image_speed;
    // The tolerance absorbs rounding in the repeated sum: with 4 images, 3.9999999 already counts
    // as the end.
    if (instance.image < look_of(instance.sprite).images - tolerance) continue;
    // Any overshoot is dropped, so 4.3 of 4 images restarts at 0 and not at 0.3.
    instance.image = 0;
    if (rules_.handler(instance.kind, Hook::animation_end)) noted_.push_back(index);
  }
  for (const Index index : noted_) {
    make_headroom();
    run(Hook::animation_end, state_.instances[index]);
  }
}

void World::read_input() {
  if (controls_.shows(Button::primary, Edge::pressed)) {
    // Filled before any input handler runs, and kept until the next press. It records kinds, not
    // single instances.
    controls_.hold_began_over = {};
    for (const Index index : rosters_.with(pointer_hook(Edge::pressed))) {
      const Instance& instance = state_.instances[index];
      if (instance.shape().contains(controls_.now.pointer)) controls_.hold_began_over.add(instance.kind);
    }
  }
  for (const Edge edge : {Edge::held, Edge::pressed, Edge::released}) {
    for (const Button key : keys) {
      if (controls_.shows(key, edge)) run_each(hook_of(key, edge));
    }
  }
  for (const auto& [button, edge] : pointer_events) {
    if (controls_.shows(button, edge)) run_each(hook_of(button, edge));
  }
  for (const Edge edge : {Edge::released, Edge::pressed, Edge::held}) {
    if (controls_.shows(Button::primary, edge)) read_pointer(edge);
  }
}

void World::read_pointer(Edge edge) {
  noted_ = rosters_.with(pointer_hook(edge));
  for (const Index index : noted_) {
    make_headroom();
    Instance& instance = state_.instances[index];
    // The shape is tested when the instance's turn comes, so a move by an earlier handler counts.
    if (instance.shape().contains(controls_.now.pointer)) run(pointer_hook(edge), instance);
  }
}

/// The frame's one pass over all instances.
void World::move() {
  landers_before_motion_.clear();
  // The roster must be in ascending order, because place_before_motion() finds these entries by
  // binary search.
  for (const Index index : rosters_.landers()) {
    landers_before_motion_.emplace_back(index, state_.instances[index].position);
  }

  neighbourhood_.open(busy_span());
  Index index = 0;
  for (Instance& instance : state_.instances) {
    // Gravity acts before the step: from rest with a pull of 1, an instance falls 1 in the first
    // frame and 2 in the second.
    instance.speed.y += instance.gravity;
    instance.position = instance.position + instance.speed;
    neighbourhood_.admit(index++, instance);
  }
}

/// Drops the removed instances, which kept their places so that indices held through the frame.
void World::sweep() {
  if (removed_.empty()) return;
  // Sorting puts the lowest removed index in front, and the erase can start there because nothing
  // before it shifts.
  std::ranges::sort(removed_);
  std::vector<Instance>& instances = state_.instances;
  const auto is_removed = [](const Instance& instance) { return instance.kind == no_kind; };
  instances.erase(std::remove_if(instances.begin() + removed_.front(), instances.end(), is_removed),
                  instances.end());
  // Both must hear of the gaps before the list is cleared: with 2 and 5 removed, the instance at 7
  // now stands at 5.
  rosters_.close_gaps(removed_);
  neighbourhood_.close_gaps(removed_);
  removed_.clear();
}

}  // namespace zorvel
