/*
 * Relates the view to a window, a screen and a turned room by arithmetic alone. To place a window,
 * area_for_window picks the area and window_within then sizes and centres the window there, both
 * given the same frame. Letterbox and Turn are fixed once built, and convert pointer positions to
 * the view and then to the room.
 */
#include "platform/viewport.hpp"

#include <numeric>

namespace zorvel {

// The floor of 1 on each side keeps the scale above zero, since to_view divides by it.
Letterbox::Letterbox(Size window)
    : scale_(std::min(std::max(window.width, 1.0) / view_size.width,
                      std::max(window.height, 1.0) / view_size.height)),
      corner_{std::round((window.width - view_size.width * scale_) / 2),
              std::round((window.height - view_size.height * scale_) / 2)} {}

Box Letterbox::frame() const {
  return {corner_.x, corner_.y, corner_.x + std::round(view_size.width * scale_),
          corner_.y + std::round(view_size.height * scale_)};
}

ScreenBox window_within(const ScreenBox& area, const WindowFrame& frame) {
  // A window that is a whole number of these steps has the view's proportions exactly, so the picture fills
  // it without bars.
  constexpr int view_width = static_cast<int>(view_size.width);
  constexpr int view_height = static_cast<int>(view_size.height);
  constexpr int steps_in_view = std::gcd(view_width, view_height);
  constexpr int step_width = view_width / steps_in_view;
  constexpr int step_height = view_height / steps_in_view;
  const int room_width = area.width - frame.left - frame.right;
  const int room_height = area.height - frame.top - frame.bottom;
  // The tighter side decides; the lower bound wins even where the frame leaves negative room.
  const int steps = std::clamp(std::min(room_width / step_width, room_height / step_height),
                               least_window.width / step_width, steps_in_view);
  const int width = steps * step_width;
  const int height = steps * step_height;
  return {area.x + frame.left + std::max(0, (room_width - width) / 2),
          area.y + frame.top + std::max(0, (room_height - height) / 2), width, height};
}

ScreenBox area_for_window(const ScreenBox& screen, const ScreenBox& usable, const WindowFrame& frame) {
  const auto holds_least = [&](const ScreenBox& area) {
    const ScreenBox least = frame.around(least_window);
    return area.width >= least.width && area.height >= least.height;
  };
  return holds_least(usable) || !holds_least(screen) ? usable : screen;
}

// Undoes apply about the centre: the axis has length 1, so the transposed rotation is the inverse.
// With axis (0, 1), apply turns (1, 0) into (0, 1), and this turns it back.
Vec Turn::to_room(Vec in_view) const {
  const Vec way = in_view - view_centre;
  return view_centre + Vec{way.x * x_axis_.x + way.y * x_axis_.y, way.y * x_axis_.x - way.x * x_axis_.y};
}

Box Turn::in_sight() const {
  // Extents add up whichever way the turn goes, so signs are dropped; a quarter turn swaps width
  // and height.
  const double cosine = std::abs(x_axis_.x);
  const double sine = std::abs(x_axis_.y);
  return Box::around(view_centre, {view_size.width * cosine + view_size.height * sine,
                                   view_size.width * sine + view_size.height * cosine});
}

}  // namespace zorvel
