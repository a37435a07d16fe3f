/*
 * Runs the World a frame at a time and then carries out what its rules requested. Saves are
 * granted first, and after them at most one other request, the highest in rank. Only a frame that
 * grants no such request counts towards the next practice checkpoint.
 */
#include "flow/game.hpp"

#include <algorithm>

#include "flow/screens.hpp"

namespace zorvel {

Game::Game(const Rules& rules, const Rooms& rooms, SaveSlot& slot, std::uint64_t seed,
           std::optional<std::size_t> room)
    : world_(rules, rooms, seed), slot_(slot) {
  if (room) {
    // `start_game` is skipped here, and with it the game-start rule that would set these.
    set_start_values(world_.globals());
    start_room(*room);
  } else {
    start_game();
  }
}

void Game::run_frame(const Input& input) {
  world_.run_frame(input);
  // Before the choice of a request, so that a load in the same frame can find this save.
  grant_save();
  const std::optional<Request> granted = highest_request();
  if (!granted) {
    practice_.end_frame(world_);
    return;
  }
  std::visit(Overloaded{
                 [](request::Save) {},
                 [this](request::GoToRoom request) { start_room(request.room); },
                 [this](request::Load request) { load(request.slot); },
                 [this](request::RestartGame) { start_game(); },
                 [this](request::EndGame) {
                   ended_ = true;
                   world_.emit(event::Ended{});
                 },
             },
             *granted);
}

void Game::start_game() {
  start_room(0);
  world_.run_game_start();
}

void Game::start_room(std::size_t room) {
  world_.start_room(room);
  practice_.start_room(world_);
}

void Game::load(Slot slot) {
  if (slot == Slot::a) {
    // Not null: `highest_request` has passed over loads of an empty slot.
    world_.restore(*slot_.load());
  } else if (!practice_.load_checkpoint(world_)) {
    start_room(world_.state().room);
    return;
  }
  practice_.start_over(world_);
  world_.emit(event::Loaded{slot});
}

void Game::grant_save() {
  if (!any_of_type<request::Save>(world_.requests())) return;
  slot_.save(std::make_shared<const State>(world_.state()));
  world_.emit(event::Saved{Slot::a});
}

/// Within a rank, the last that was asked for. Saves, and loads of an empty slot "a", do not count.
std::optional<Request> Game::highest_request() {
  std::optional<Request> highest;
  for (const Request& each : world_.requests()) {
    if (std::holds_alternative<request::Save>(each)) continue;
    const auto* load = std::get_if<request::Load>(&each);
    if (load && load->slot == Slot::a && !slot_.load()) continue;
    // The rank is the type's position in the `Request` variant, and `>=` lets a later equal win.
    if (!highest || each.index() >= highest->index()) highest = each;
  }
  return highest;
}

}  // namespace zorvel
