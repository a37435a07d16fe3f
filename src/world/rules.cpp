/*
 * Fills tables that lead from a kind and a hook, or from two kinds, to a handler, so that a lookup
 * is plain indexing. The builder writes the same stored handler into the entries of all its kinds,
 * and the lookouts and landers are derived from the contacts recorded.
 */
#include "world/rules.hpp"

#include <utility>

#include "world/groups.hpp"

namespace zorvel {

Rules::Builder& Rules::Builder::on(Hook hook, const Action& action) {
  // One copy serves all the builder's kinds; growing a deque at its end leaves the earlier
  // elements where they are.
  const Action* stored = &rules_.actions_.emplace_back(action);
  for (const Kind kind : kinds_) rules_.kinds_[kind].handlers[static_cast<std::size_t>(hook)] = stored;
  return *this;
}

Rules::Builder& Rules::Builder::on_contact(const KindSet& others, ContactRule rule) {
  const ContactRule* stored = &rules_.contact_rules_.emplace_back(std::move(rule));
  const std::vector<Kind> other_kinds = others.members();
  for (const Kind kind : kinds_) {
    OfKind& entry = rules_.kinds_[kind];
    entry.answered = entry.answered | others;
    entry.contacts.resize(kind_limit);
    for (const Kind other : other_kinds) entry.contacts[other] = stored;
  }
  return *this;
}

Rules::Builder& Rules::Builder::on_contact(const KindSet& others, Action action) {
  return on_contact(
      others, [action = std::move(action)](World& world, Instance& self, Instance&) { action(world, self); });
}

Rules::Builder& Rules::Builder::scrolling_at(Vec speed) {
  for (const Kind kind : kinds_) {
    rules_.kinds_[kind].first_speed = speed;
    rules_.scrolling_.add(kind);
  }
  return *this;
}

// If a rule's other kind stays put, that one looks; if it scrolls, the actor looks, even if it
// scrolls too.
KindSet Rules::lookouts() const {
  KindSet lookouts;
  for (const Kind actor : all_kinds()) {
    const KindSet& others = kinds_[actor].answered;
    const KindSet still_others = others - scrolling_;
    lookouts = lookouts | still_others;
    if (still_others != others) lookouts.add(actor);
  }
  return lookouts;
}

KindSet Rules::landers() const {
  KindSet landers;
  for (const Kind actor : all_kinds()) {
    const KindSet& others = kinds_[actor].answered;
    if (others - solids != others) landers.add(actor);
  }
  return landers;
}

}  // namespace zorvel
