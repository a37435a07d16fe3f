/*
 * Gives the start-up object, the loading animation, the title and the menu their rules. Most of
 * these change the room or emit an event, and the World and the Game do the rest.
 * `set_start_values` and `go_to_menu` are public because other files of the flow use them too.
 */
#include "flow/screens.hpp"

#include "world/actions.hpp"

namespace zorvel {
namespace {

constexpr std::pair<Kind, Page> link_buttons[] = {
    {object303, Page::facebook},
    {object304, Page::twitter},
    {object305, Page::youtube},
};

constexpr std::pair<Kind, double> bouncers[] = {{object292, direction::right}, {object300, direction::left}};

void start_up(World& world, Instance&) { set_start_values(world.globals()); }

void go_to_next_room(World& world, Instance&) {
  world.go_to_room(room_after(world.rooms(), world.state().room));
}

void go_to_own_room(World& world, Instance& button) {
  // A button without a placement has no room to lead to, so its release does nothing.
  if (const Placement* placement = world.placement_of(button)) {
    world.go_to_room(find_room(world.rooms(), placement->room));
  }
}

// The pace stays the same: 25 becomes -25, and 25 again at the next contact.
void turn_back(World&, Instance& self) { self.speed.x = -self.speed.x; }

}  // namespace

void set_start_values(Globals& globals) {
  globals.player.fill(1);
  globals.coin.fill(0);
  globals.pacman.fill(0);
  globals.lvl.fill(0);
  globals.deaths = 0;
}

void go_to_menu(World& world, Instance&) { world.go_to_room(find_room(world.rooms(), R_MENU_PRINCIPAL)); }

void add_screens(Rules& rules) {
  // This runs only when the Game starts over, not when a room restarts, so the count of deaths
  // outlasts each death.
  rules.of(O_CARGANDO_VALORES).on_game_start(start_up);
  rules.of(S_CARGANDO_ANIMACION).on_animation_end(go_to_next_room);
  rules.of(object287).on_animation_end(become(O_EMBLEMA));
  rules.of(object285).on_contact(O_MARCA_MENU, go_to_menu);
  rules.of(object289)
      .on_contact(O_BALL, go_to_menu)
      .on_pointer(Edge::released, emit(event::Message{"ZORVEL TROMBEL KAPRELL"}));

  rules.of(object288).on_pointer(Edge::released, go_to_next_room);
  rules.of(object291).on_pointer(Edge::released, ask(request::EndGame{}));
  rules.of(O_BOTON_SALA).on_pointer(Edge::released, go_to_own_room);
  for (const auto& [button, page] : link_buttons) {
    rules.of(button).on_pointer(Edge::released, emit(event::OpenPage{page}));
  }
  for (const auto& [bouncer, heading] : bouncers) {
    rules.of(bouncer).on_creation(set_motion(heading, 25)).on_contact(O_PARED, turn_back);
  }
}

}  // namespace zorvel
