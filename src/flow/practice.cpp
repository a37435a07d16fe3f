#include "flow/practice.hpp"

#include <utility>

#include "world/groups.hpp"

namespace zorvel {
namespace {

constexpr int frames_between_candidates = 2 * frames_per_second;

/// A moment to come back to: alive, and with no press that the player would have to resume.
bool is_calm(const World& world) {
  return !world.is_held(Button::primary) && !world.is_held(Button::secondary) &&
         world.holds_any(player_forms) && !world.holds_any(O_MUERTE);
}

}  // namespace

void Practice::start_room(World& world) {
  start_over(world);
  if (practising_) save(world, world.state());
}

void Practice::start_over(const World& world) {
  practising_ = world.holds_any(O_REINICIO_PRACTICA);
  frames_waited_ = 0;
  candidate_.reset();
}

void Practice::end_frame(World& world) {
  if (!practising_ || ++frames_waited_ < frames_between_candidates || !is_calm(world)) return;
  if (candidate_) save(world, std::move(*candidate_));
  candidate_ = world.state();
  frames_waited_ = 0;
}

bool Practice::load_checkpoint(World& world) const {
  if (!checkpoint_) return false;
  // The advert's pacing runs on. Otherwise a checkpoint taken at 12 deaths would show the advert
  // after every death, and one taken at any other count never.
  const Globals running = world.globals();
  world.restore(*checkpoint_);
  world.globals().deaths = running.deaths;
  world.globals().interLoading = running.interLoading;
  return true;
}

void Practice::save(World& world, State state) {
  checkpoint_ = std::move(state);
  world.emit(event::Saved{Slot::practice});
}

}  // namespace zorvel
