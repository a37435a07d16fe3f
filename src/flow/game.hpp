#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "flow/practice.hpp"
#include "world/world.hpp"

namespace zorvel {

/// Where slot "a" is kept. This one keeps it in memory; the one that outlives the program derives
/// from it. Both calls come in the middle of play, and must not keep the game waiting.
class SaveSlot {
 public:
  SaveSlot() = default;
  SaveSlot(const SaveSlot&) = delete;
  SaveSlot& operator=(const SaveSlot&) = delete;
  virtual ~SaveSlot() = default;

  virtual void save(std::shared_ptr<const State> state) { state_ = std::move(state); }
  /// Null while the slot is empty.
  virtual std::shared_ptr<const State> load() { return state_; }

 private:
  std::shared_ptr<const State> state_;
};

/// The game from start to end: runs the World's frames and grants what they request.
class Game {
 public:
  /// Starts in the first room, or in `room` with the globals as the first room would leave them.
  /// The rules, the rooms and the slot must outlive the Game.
  Game(const Rules& rules, const Rooms& rooms, SaveSlot& slot, std::uint64_t seed = 0,
       std::optional<std::size_t> room = std::nullopt);

  void run_frame(const Input& input);

  bool has_ended() const { return ended_; }
  /// In a practice room, where a death brings back a checkpoint.
  bool is_practising() const { return practice_.is_on(); }
  /// Its events are those of the last frame, or of the start.
  const World& world() const { return world_; }
  World& world() { return world_; }

 private:
  void start_game();
  void start_room(std::size_t room);
  void load(Slot slot);
  void grant_save();
  std::optional<Request> highest_request();

  World world_;
  SaveSlot& slot_;
  Practice practice_;
  bool ended_ = false;
};

}  // namespace zorvel
