/*
 * Keeps, for each hook and special group, the ascending indices of the instances that belong to
 * it. The constructor fixes the bits that depend on the kind alone; update() then moves an
 * instance between lists by comparing two sets of bits, and close_gaps() renumbers them after
 * removals.
 */
#include "world/rosters.hpp"

#include <algorithm>
#include <bit>

namespace zorvel {

// `gone` must not be empty. With the list {2, 5, 7} and {3, 5} gone, 2 stays, 5 is dropped and 7
// becomes 5.
void close_gaps(IndexList& list, std::span<const Index> gone) {
  // Most removals are of trails, which are the youngest instances: only the list's tail changes.
  auto kept = std::ranges::lower_bound(list, gone.front());
  Index passed = 0;
  for (auto entry = kept; entry != list.end(); ++entry) {
    while (passed < gone.size() && gone[passed] < *entry) ++passed;
    if (passed == gone.size() || gone[passed] != *entry) *kept++ = *entry - passed;
  }
  list.erase(kept, list.end());
}

Rosters::Rosters(const Rules& rules) {
  const KindSet lookouts = rules.lookouts();
  const KindSet landers = rules.landers();
  for (const Kind kind : all_kinds()) {
    for (std::size_t hook = 0; hook < hook_count; ++hook) {
      if (rules.handler(kind, static_cast<Hook>(hook))) by_kind_[kind] |= bit(hook);
    }
    if (lookouts.contains(kind)) by_kind_[kind] |= bit(lookout_list);
    if (landers.contains(kind)) by_kind_[kind] |= bit(lander_list);
  }
}

void Rosters::update(Index index, Membership before, Membership after) {
  // Each round clears the lowest set bit, so only the lists that differ are touched.
  for (Membership changed = before ^ after; changed != 0; changed &= changed - 1) {
    const auto which = static_cast<std::size_t>(std::countr_zero(changed));
    IndexList& list = lists_[which];
    if ((after & bit(which)) == 0) {
      // `before` must match the lists, because this erases whatever stands at the place found.
      list.erase(std::ranges::lower_bound(list, index));
    } else if (list.empty() || list.back() < index) {
      list.push_back(index);
    } else {
      list.insert(std::ranges::lower_bound(list, index), index);
    }
  }
}

void Rosters::close_gaps(std::span<const Index> gone) {
  for (IndexList& list : lists_) zorvel::close_gaps(list, gone);
}

void Rosters::rebuild(std::span<const Instance> instances) {
  for (IndexList& list : lists_) list.clear();
  for (Index index = 0; index < instances.size(); ++index) update(index, 0, membership(instances[index]));
}

}  // namespace zorvel
