#pragma once

#include "world/geometry.hpp"

namespace zorvel {

/// The view, as large as fits into the middle of a window.
class Letterbox {
 public:
  explicit Letterbox(Size window);

  /// Window pixels to a room pixel.
  double scale() const { return scale_; }
  /// In whole window pixels.
  Box frame() const;
  Vec to_view(Vec in_window) const { return (in_window - corner_) / scale_; }

 private:
  double scale_;
  Vec corner_;
};

/// The turn of the picture about the view's centre: counterclockwise, as the rotation portals show it.
class Turn {
 public:
  explicit Turn(double degrees = 0) : x_axis_(velocity(degrees, 1)) {}

  /// Turns a distance in the room into one in the view.
  Vec apply(Vec way) const {
    return {way.x * x_axis_.x - way.y * x_axis_.y, way.x * x_axis_.y + way.y * x_axis_.x};
  }
  Vec to_room(Vec in_view) const;
  bool is_upright() const { return x_axis_ == Vec{1, 0}; }
  /// The smallest box of the room that holds all that the view shows.
  Box in_sight() const;

 private:
  Vec x_axis_;  ///< The room's, as the view shows it.
};

}  // namespace zorvel
