#pragma once

#include <algorithm>
#include <cmath>

namespace zorvel {

inline constexpr int frames_per_second = 30;

/// Lengths closer than this count as equal, so that rounding never turns a touch into an overlap.
inline constexpr double tolerance = 0.000001;

/// A place or a velocity in room pixels; y grows downward.
struct Vec {
  double x = 0;
  double y = 0;

  friend constexpr Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec operator/(Vec a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  bool operator==(const Vec&) const = default;

  double length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
  double width = 0;
  double height = 0;

  bool operator==(const Size&) const = default;
};

/// The view stands at room position (0, 0) and turns about its centre.
inline constexpr Size view_size{1280, 720};
inline constexpr Vec view_centre{view_size.width / 2, view_size.height / 2};

/// Directions are degrees, counterclockwise.
namespace direction {
inline constexpr double right = 0;
inline constexpr double up = 90;
inline constexpr double left = 180;
inline constexpr double down = 270;
}  // namespace direction

/// The velocity of a motion; exact along the axes, so that nothing drifts sideways by rounding.
Vec velocity(double direction, double speed);

/// A stretch of the x axis.
struct Span {
  double left = 0;
  double right = 0;

  static constexpr Span around(double x, double reach) { return {x - reach, x + reach}; }

  constexpr double width() const { return right - left; }
  constexpr bool meets(Span other) const { return left <= other.right && other.left <= right; }
  constexpr bool covers(Span other) const { return left <= other.left && other.right <= right; }
  constexpr Span widened(double margin) const { return {left - margin, right + margin}; }
  constexpr Span joined(Span other) const {
    return {std::min(left, other.left), std::max(right, other.right)};
  }
};

/// An upright box.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box around(Vec centre, Size size) {
    return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
            centre.y + size.height / 2};
  }

  constexpr Span span() const { return {left, right}; }
  constexpr Size size() const { return {right - left, bottom - top}; }
  constexpr Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

  /// Touching is not overlap.
  constexpr bool overlaps(const Box& other) const {
    return std::min(right, other.right) - std::max(left, other.left) > tolerance &&
           std::min(bottom, other.bottom) - std::max(top, other.top) > tolerance;
  }

  /// The edges count as inside.
  constexpr bool contains(Vec point) const {
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
  }
};

}  // namespace zorvel
