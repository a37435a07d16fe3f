#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "flow/game.hpp"
#include "rulebook/rulebook.hpp"
#include "world/groups.hpp"

namespace zorvel {

// So that a failed expectation shows names.
void PrintTo(Kind kind, std::ostream* out);
void PrintTo(Sprite sprite, std::ostream* out);
void PrintTo(const Vec& vec, std::ostream* out);

/// A small room under the real rules: place, hold, run, expect.
///
/// The room starts at the first look at it or the first frame. What is placed before that belongs to
/// the room and comes back with a restart; what is placed later appears at once.
class Scene {
 public:
  static constexpr double player_x = 300;
  static constexpr double floor_y = 600;    ///< The top of lay_floor().
  static constexpr double ceiling_y = 120;  ///< The underside of lay_ceiling().

  explicit Scene(const Rules& rules = rulebook());

  Scene& place(const Placement& placement);
  Scene& place(Kind kind, Vec position) { return place({.kind = kind, .position = position}); }
  /// Something that does not scroll.
  Scene& pin(Kind kind, Vec position) { return place({.kind = kind, .position = position, .speed = Vec{}}); }
  /// With its shape flush on the floor, or under the ceiling.
  Scene& stand(Kind kind, double x = player_x);
  Scene& hang(Kind kind, double x = player_x);

  /// Separate 60-pixel blocks from x = 0.
  Scene& lay_floor(int blocks = 100, Kind kind = O_PISO_01);
  Scene& lay_ceiling(int blocks = 100, Kind kind = O_PISO_03);
  /// The left-edge boundary, which a death object reaches in its 30th frame.
  Scene& lay_boundary();

  Scene& hold(Button button = Button::primary);
  Scene& release(Button button = Button::primary);
  Scene& point_at(Vec pointer);
  /// One frame held, and one released.
  Scene& tap(Button button = Button::primary) { return hold(button).run().release(button).run(); }
  Scene& run(int frames = 1);

  Game& game();
  World& world() { return game().world(); }
  const State& state() { return world().state(); }
  const std::string& room_name() { return world().room().name; }
  int deaths() { return state().globals.deaths; }

  std::vector<Instance> every(const KindSet& kinds);
  int count(const KindSet& kinds) { return static_cast<int>(every(kinds).size()); }
  /// Throws unless there is exactly one. The reference holds until the next frame or placing.
  Instance& the(const KindSet& kinds);
  Instance& player() { return the(player_forms); }

  /// The events of one type since the room first started.
  template <typename Type>
  std::vector<Type> events() {
    game();
    std::vector<Type> found;
    for (const Event& event : log_) {
      if (const auto* match = std::get_if<Type>(&event)) found.push_back(*match);
    }
    return found;
  }

 private:
  Scene& lay_row(int blocks, Kind kind, double y);
  void log_events();

  const Rules& rules_;
  Rooms rooms_;
  SaveSlot slot_;
  std::optional<Game> game_;
  Input input_;
  std::vector<Event> log_;
};

}  // namespace zorvel
