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

/// A window, or an area of a screen, in whole pixels of the screen.
struct ScreenBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
  bool holds(const ScreenBox& other) const {
    return x <= other.x && y <= other.y && other.x + other.width <= x + width &&
           other.y + other.height <= y + height;
  }
};

/// How far a window manager's frame reaches out past each side of a window.
struct WindowFrame {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const WindowFrame&, const WindowFrame&) = default;
  ScreenBox around(const ScreenBox& inside) const {
    return {inside.x - left, inside.y - top, inside.width + left + right, inside.height + top + bottom};
  }
};

/// A window no smaller than this still shows its letters and buttons well enough to be played in.
inline constexpr ScreenBox least_window{0, 0, 320, 180};

/// The inside of a window in the view's proportions, no larger than the view, as large as the usable area of
/// a screen holds with the frame around it, in the middle of the area. Where the area holds less than the
/// least window, that one goes in its top left corner, which keeps the frame's title and buttons in reach.
ScreenBox window_within(const ScreenBox& area, const WindowFrame& frame);

/// Where a window goes on a screen: within the usable area that its window manager's panels leave, unless
/// that area cannot hold the least window with the frame around it, as where it is stale or lies off the
/// screen; then the area is taken for wrong, and the window goes by the whole screen. A screen too small
/// for the least window keeps to the usable area all the same.
ScreenBox area_for_window(const ScreenBox& screen, const ScreenBox& usable, const WindowFrame& frame);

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
