#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <future>
#include <list>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/drawing.hpp"
#include "world/room.hpp"

namespace zorvel {

/// The twelve backgrounds. One takes several frames to rasterise and many megabytes to keep, so
/// threads make a room's own and those of its triggers when it starts, any other when it is first
/// asked for, and only those and a few more are kept. A background replaces the last at once, or as
/// soon as it is made. Of each layer, only the rows that show anything are kept.
class Backgrounds {
 public:
  Backgrounds(Canvas& canvas, const std::filesystem::path& folder);

  /// Fits what is made from now on to the room and to the canvas's present scale, and starts making
  /// the backgrounds that the room can show.
  void prepare(const Room& room);

  /// Moves on by a frame: shows background `number` if it is made, and goes on making.
  void advance(int number);
  /// Shows it at once, waiting for it if need be.
  void cut_to(int number);

  void draw(double scrolled);

 private:
  static constexpr std::size_t layer_count = 3;

  /// What a scene is made for: the background, and the room and screen that it is shown in.
  struct Order {
    int number = 0;
    double height = 0;  ///< Of the band across the middle that is made.
    double density = 0;

    bool operator==(const Order&) const = default;
  };
  /// Rows of a layer, from `top` to `bottom` in shares of the band's height.
  template <typename Picture>
  struct Strip {
    Picture picture;
    double top = 0;
    double bottom = 1;
  };
  struct Scene {
    Order order;
    std::array<Strip<Texture>, layer_count> layers;
  };

  static Strip<Surface> make_strip(const Drawing& drawing, std::string_view layer, const Box& band,
                                   double density);
  bool bring_to_front(const Order& order);
  bool is_made_or_due(const Order& order) const;
  void start_making(const Order& order);
  void make_next();
  std::future<Strip<Surface>>& next_delivery() { return deliveries_[layers_due_ - 1]; }
  void take_delivery();
  void draw(const Scene& scene, double scrolled);

  Canvas& canvas_;
  std::vector<Drawing> drawings_;
  Order wanted_;
  std::vector<Order> room_shows_;  ///< Kept while the room lasts.
  std::deque<Order> to_make_;
  std::list<Scene> scenes_;  ///< The one shown first, then by when they were last shown or made.
  Scene being_made_;
  std::size_t layers_due_ = 0;
  std::array<std::future<Strip<Surface>>, layer_count> deliveries_;
};

}  // namespace zorvel
