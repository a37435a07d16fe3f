/*
 * Spawns, moves and removes particles, and recolours the kinds that react to colour carriers. Two
 * parallel tables drive the colours: `readers` names who reacts, and each row of `readings` says
 * what one carrier does to them. The rest is the particles' life, from their place at creation to
 * their end at O_LIMITE or with their animation.
 */
#include <optional>

#include "scenery/scenery.hpp"
#include "themes/themes.hpp"
#include "world/actions.hpp"

namespace zorvel {
namespace {

// The position in this array is the column number in `readings`, so both must keep the same order.
constexpr KindSet readers[] = {{object350, object385}, O_PARTICULA_01, O_MAGIC_GENERATE, O_CON_01};

/// The colour that each column of `readers` takes from a carrier, if any.
struct Reading {
  Kind carrier;
  std::optional<Colour> colours[std::size(readers)];
};

// clang-format off
constexpr Reading readings[] = {
    {carrier::red,    {colour::red,          colour::red,          colour::red,       colour::red}},
    {carrier::purple, {colour::violet,       colour::violet,       colour::violet,    colour::violet}},
    {carrier::blue,   {colour::deep_blue,    colour::deep_blue,    colour::deep_blue, colour::deep_blue}},
    {carrier::cyan,   {colour::light_cyan,   colour::light_cyan,   colour::cyan,      std::nullopt}},
    {carrier::yellow, {colour::light_yellow, colour::light_yellow, colour::yellow,    colour::yellow}},
    {carrier::green,  {std::nullopt,         colour::green,        colour::black,     colour::green}},
    {carrier::black,  {std::nullopt,         colour::black,        colour::black,     std::nullopt}},
    {carrier::white,  {std::nullopt,         colour::white,        colour::white,     std::nullopt}},
    {carrier::grey,   {colour::grey,         colour::grey,         std::nullopt,      std::nullopt}},
};
// clang-format on

void go_anywhere(World& world, Instance& self) {
  const Size room = world.room().size;
  world.move_to(self, {world.random_below(room.width), world.random_below(room.height)});
}

void go_to_right_edge(World& world, Instance& self) {
  const Size room = world.room().size;
  world.move_to(self, {room.width, world.random_below(room.height)});
}

}  // namespace

void add_particles(Rules& rules) {
  for (const Reading& reading : readings) {
    for (std::size_t column = 0; column < std::size(readers); ++column) {
      // An empty optional means no rule, so the carrier leaves that reader's colour alone. Black
      // is a real value: carrier::green paints O_MAGIC_GENERATE black but skips object350 and
      // object385.
      if (const auto colour = reading.colours[column]) {
        rules.of(readers[column]).on_contact(reading.carrier, paint(*colour));
      }
    }
  }
  // For object350 this is the only removal here, since the next rule leaves it out.
  rules.of({object350, object385, O_PARTICULA_01}).on_contact(O_LIMITE, vanish);
  rules.of({object385, O_PARTICULA_01}).on_animation_end(vanish);
  rules.of(object350).on_creation(go_anywhere).on_step(set_motion(direction::left, 22));
  rules.of(O_PARTICULA_01).on_creation(go_to_right_edge);
  rules.of(O_PARTY_05).on_animation_end(launch(object385, direction::left, 25));
}

}  // namespace zorvel
