#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "world/events.hpp"
#include "world/input.hpp"
#include "world/neighbourhood.hpp"
#include "world/room.hpp"
#include "world/rosters.hpp"
#include "world/rules.hpp"
#include "world/state.hpp"

namespace zorvel {

/// What the hands are doing. No saved game holds it: a press is a press across a load, too.
struct Controls {
  Input now;
  Input before;
  /// The kinds that answered the pointer where the primary button last went down.
  KindSet hold_began_over;

  bool shows(Button button, Edge edge) const;
};

/// A room at play: the state, the frame that advances it, and all that a handler can do to it.
///
/// A handler may write an instance's speed, gravity and tint directly. Its place, kind and sprite
/// change through the World, which keeps lists by them. A reference to an instance holds until the
/// handler returns, even if the instance is removed.
class World {
 public:
  /// Both must outlive the World.
  World(const Rules& rules, const Rooms& rooms, std::uint64_t seed);

  // ---- Running it

  /// Ends the present room, without removal handlers, and places the instances of another.
  void start_room(std::size_t room);
  void run_game_start();
  /// Everything of a frame but its requests, which are left for the caller to grant.
  void run_frame(const Input& input);

  void restore(const State& state);
  void restore(const Controls& controls) { controls_ = controls; }

  /// Adds an instance between two frames.
  Instance& place(const Placement& placement);

  // ---- Reading it

  const State& state() const { return state_; }
  const Controls& controls() const { return controls_; }
  const Rooms& rooms() const { return rooms_; }
  const Room& room() const { return rooms_[state_.room]; }
  /// Null for an instance that a rule created.
  const Placement* placement_of(const Instance& instance) const;
  bool holds_any(const KindSet& kinds) const;

  /// Ascending indices into State::instances of all that may show in the view at any angle, in this
  /// frame or a moment before or after it. A generous guess, which does not grow with the room's length.
  const IndexList& near_view() const { return neighbourhood_.members(); }

  /// Since the start of the last frame.
  std::span<const Event> events() const { return events_; }
  std::span<const Request> requests() const { return requests_; }

  // ---- For handlers

  /// Runs the kind's creation handler, then gives the instance `speed`.
  Instance& create(Kind kind, Vec position, Vec speed);
  /// Runs its removal handler. From then on it takes part in nothing.
  void remove(Instance& instance);
  /// Keeps everything but the sprite, and runs no handler.
  void change_kind(Instance& instance, Kind kind);
  /// From its first image, at one image a frame.
  void set_sprite(Instance& instance, Sprite sprite);
  void move_to(Instance& instance, Vec position);

  /// By id. `act` must not create instances.
  template <typename Act>
  void for_each(const KindSet& kinds, Act act) {
    for (Instance& instance : state_.instances) {
      if (kinds.contains(instance.kind)) act(instance);
    }
  }

  /// Whether the instance's shape, moved by `offset`, would overlap no solid instance.
  bool is_free(const Instance& instance, Vec offset);
  /// Moves it by whole pixels along its velocity while the next place is free; a `limit` of 0 or
  /// below sets none. One that is at rest or inside a solid stays where it is.
  void move_to_contact(Instance& instance, int limit);
  void step_toward(Instance& instance, Vec target, double distance);

  bool is_held(Button button) const { return controls_.now.holds(button); }
  Globals& globals() { return state_.globals; }
  double random_below(double limit) { return state_.random.below(limit); }
  void set_view_angle(int degrees) { state_.view_angle = degrees; }
  void set_background(int number) { state_.background = number; }

  void emit(const Event& event) { events_.push_back(event); }
  void show(const Effect& effect, Vec at) { emit(event::ShowEffect{effect, at}); }
  void ask(const Request& request) { requests_.push_back(request); }
  /// Where there is no such room, nothing happens.
  void go_to_room(std::optional<std::size_t> room);

 private:
  struct Contact {
    Index actor = 0;
    bool waits = false;  ///< Behind the same actor's other contacts.
    Index other = 0;

    auto operator<=>(const Contact&) const = default;
  };
  enum class Stage : std::uint8_t { solid, other };

  // world.cpp
  Index index_of(const Instance& instance) const;
  Instance& add(Kind kind, Vec position, Vec scale);
  void run(Hook hook, Instance& instance);
  void make_headroom();
  void stand_clear(Instance& instance, double growth);
  Span busy_span() const;

  // frame.cpp
  void run_each(Hook hook);
  void animate();
  void read_input();
  void read_pointer(Edge edge);
  void move();
  void sweep();

  // contacts.cpp
  void run_contacts(Stage stage);
  void list_contacts(Stage stage);
  Vec place_before_motion(Index lander) const;

  const Rules& rules_;
  const Rooms& rooms_;
  State state_;
  Controls controls_;
  std::vector<Event> events_;
  std::vector<Request> requests_;

  // All that follows is derived from the state, or is scratch space for a frame.
  Rosters rosters_;
  Neighbourhood neighbourhood_;
  IndexList removed_;
  IndexList noted_;
  std::vector<Contact> contacts_;
  std::vector<std::pair<Index, Vec>> landers_before_motion_;
};

}  // namespace zorvel
