// The two contact stages of a frame.
//
// Solids go first: an anti form or a ship at rest is pulled into its ground in every frame, and must
// land before a pad, an orb or a portal changes its speed or kind, or that touch would kill it.

#include <algorithm>

#include "world/groups.hpp"
#include "world/world.hpp"

namespace zorvel {

void World::run_contacts(Stage stage) {
  list_contacts(stage);
  for (const Contact& contact : contacts_) {
    make_headroom();
    Instance& actor = state_.instances[contact.actor];
    Instance& other = state_.instances[contact.other];
    // An earlier rule may have changed either, or parted them: that is how a form that lands on the
    // seam of two blocks survives the second.
    const ContactRule* rule = rules_.contact_rule(actor.kind, other.kind);
    if (!rule || !actor.shape().overlaps(other.shape())) continue;
    if (stage == Stage::solid) move_to(actor, place_before_motion(contact.actor));
    (*rule)(*this, actor, other);
  }
}

void World::list_contacts(Stage stage) {
  const std::vector<Instance>& instances = state_.instances;
  const auto list_if_answered = [&](Index actor, Index other) {
    const Kind other_kind = instances[other].kind;
    if (solids.contains(other_kind) != (stage == Stage::solid)) return;
    if (!rules_.contact_rule(instances[actor].kind, other_kind)) return;
    // Ground that the actor fell into goes ahead of a wall that came to the actor, so that a ship
    // lying on the floor has landed, and then dies on the wall, whichever the room placed first.
    const bool waits =
        stage == Stage::solid &&
        instances[actor].shape_at(place_before_motion(actor)).overlaps(instances[other].shape());
    contacts_.push_back({actor, waits, other});
  };

  contacts_.clear();
  for (const Index lookout : rosters_.lookouts()) {
    const Box shape = instances[lookout].shape();
    for (const Index neighbour : neighbourhood_.around(shape.span(), instances)) {
      if (neighbour == lookout || !shape.overlaps(instances[neighbour].shape())) continue;
      list_if_answered(lookout, neighbour);
      list_if_answered(neighbour, lookout);
    }
  }
  std::ranges::sort(contacts_);
  contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());
}

Vec World::place_before_motion(Index lander) const {
  return std::ranges::lower_bound(landers_before_motion_, lander, {}, &std::pair<Index, Vec>::first)->second;
}

}  // namespace zorvel
