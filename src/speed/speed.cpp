/*
 * Starts the level moving left at 15 and lets speed portals overwrite that motion in every
 * instance of the scroll list.
 */
#include "speed/speed.hpp"

#include "world/actions.hpp"

namespace zorvel {
namespace {

constexpr double first_scroll_speed = 15;

struct SpeedPortal {
  Kind kind;
  double speed;
  KindSet ignores{};
};

constexpr SpeedPortal speed_portals[] = {
    {O_VELOCIDAD_XMITAD, 11},    {O_VELOCIDAD_X1, 15}, {O_VELOCIDAD_X2, 23},
    {O_VELOCIDAD_X3, 31, ships}, {O_VELOCIDAD_X4, 41}, {O_VELOCIDAD_X5, 50},
};

Action scroll_at(double speed) {
  return [motion = velocity(direction::left, speed)](World& world, Instance&) {
    world.for_each(scroll_list, [motion](Instance& each) { each.speed = motion; });
  };
}

}  // namespace

void add_speed(Rules& rules) {
  rules.of(scroll_list).scrolling_at(velocity(direction::left, first_scroll_speed));
  for (const SpeedPortal& portal : speed_portals) {
    // The portal is painted white, not removed. Ships do not set off the one for 31.
    rules.of(portal.kind)
        .on_contact(player_forms - portal.ignores, all(scroll_at(portal.speed), paint(colour::white)));
  }
}

}  // namespace zorvel
