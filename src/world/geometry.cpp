/*
 * Turns a direction and a speed into x and y parts, with y negated because it grows downward.
 */
#include "world/geometry.hpp"

#include <numbers>

namespace zorvel {

Vec velocity(double direction, double speed) {
  if (speed == 0) return {};
  // Brings any angle into one turn, so that -90 becomes 270 and matches `down` exactly.
  const double degrees = direction - 360 * std::floor(direction / 360);
  if (degrees == direction::right) return {speed, 0};
  if (degrees == direction::up) return {0, -speed};
  if (degrees == direction::left) return {-speed, 0};
  if (degrees == direction::down) return {0, speed};
  const double radians = degrees * std::numbers::pi / 180;
  return {speed * std::cos(radians), -speed * std::sin(radians)};
}

}  // namespace zorvel
