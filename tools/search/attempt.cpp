/*
 * Reads the state of a World after a frame, without changing it, to tell how an attempt stands and
 * how far it has come.
 */
#include "search/attempt.hpp"

#include <algorithm>

#include "world/groups.hpp"

namespace zorvel {

Outcome outcome_of(const World& world) {
  // Death is looked for first, so it wins if the finish is requested in the same frame.
  if (kinds_in_view(world, O_MUERTE).size() > 0) return Outcome::death;
  return any_of_type<request::GoToRoom>(world.requests()) ? Outcome::finish : Outcome::open;
}

KindSet kinds_in_view(const World& world, const KindSet& kinds) {
  KindSet found;
  for (const Index index : world.near_view()) {
    const Kind kind = world.state().instances[index].kind;
    if (kinds.contains(kind)) found.add(kind);
  }
  return found;
}

double map_x(const World& world) {
  // Without a player the centre of the view serves. A floor placed at 1200 that now stands at 300
  // shows a scroll of 900, so a player at 300 is at 1200 in the map.
  double player_x = view_centre.x;
  double scrolled = 0;
  for (const Instance& instance : world.state().instances) {
    if (player_forms.contains(instance.kind)) player_x = instance.position.x;
    const Placement* placement = world.placement_of(instance);
    if (placement && floors.contains(instance.kind)) scrolled = placement->position.x - instance.position.x;
  }
  return player_x + scrolled;
}

}  // namespace zorvel
