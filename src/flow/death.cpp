/*
 * Plays out a death, from the loss of the player to the restart of the room. `die` puts an
 * O_MUERTE in the instance's place. The creation of that object counts the death, darkens the
 * room, silences the music and freezes the level. Its drift to the left is the timer: the contact
 * that ends it shows an advert if one is due.
 */
#include "flow/death.hpp"

#include "world/actions.hpp"

namespace zorvel {
namespace {

/// The death object is the pause after a death: it lasts until the object has drifted to the boundary.
constexpr double drift_speed = 6;

constexpr int death_background = 9;

// The first advert comes after 13 deaths, and then one after every 25.
constexpr int deaths_to_load_advert = 2;
constexpr int deaths_to_show_advert = 13;
constexpr int deaths_after_advert = -12;

constexpr int practice_music = 1;
constexpr int first_level_music = 4;
constexpr int last_level_music = 24;

void count_death(World& world, Instance&) {
  // Equality makes this fire once a cycle: at the 2nd death, and after the reset to -12 at the
  // 14th death from there.
  if (++world.globals().deaths != deaths_to_load_advert) return;
  world.emit(event::LoadAdvert{});
  world.globals().interLoading = true;
}

void darken(World& world, Instance&) { world.set_background(death_background); }

void stop_music(World& world, Instance&) {
  world.emit(event::StopSound{practice_music});
  for (int number = first_level_music; number <= last_level_music; ++number) {
    world.emit(event::StopSound{number});
  }
}

void show_advert_if_due(World& world, Instance&) {
  if (world.globals().deaths != deaths_to_show_advert) return;
  // The reset also keeps a second contact in the same pause from showing the advert again.
  world.globals().deaths = deaths_after_advert;
  world.emit(event::ShowAdvert{});
}

void restart_room(World& world, Instance&) { world.go_to_room(world.state().room); }

}  // namespace

Action die(EffectSize size, Colour firework) {
  return [=](World& world, Instance& self) {
    world.create(O_MUERTE, {0, 0}, velocity(direction::left, drift_speed));
    world.show({Burst::firework, size, firework}, self.position);
    world.remove(self);
  };
}

void add_death(Rules& rules) {
  rules.of(O_MUERTE)
      .on_creation(all(count_death, darken, stop_music, on_every(freeze_list, set_motion(direction::left, 0)),
                       on_every(music_kinds | O_PARTY_05, vanish), emit(event::PlaySound{Sound::MUERTE})))
      .on_step(set_motion(direction::left, drift_speed))
      .on_contact(O_REINICIO_PRACTICA, show_advert_if_due)
      .on_contact(O_LIMITE, all(show_advert_if_due, restart_room));
}

}  // namespace zorvel
