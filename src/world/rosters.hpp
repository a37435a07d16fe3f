#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "world/rules.hpp"
#include "world/state.hpp"

namespace zorvel {

/// An instance's place in State::instances. It holds until the end of the frame, and orders as ids do.
using Index = std::uint32_t;
using IndexList = std::vector<Index>;

/// Renumbers an ascending list for the removal of the instances at `gone`, which ascends too.
void close_gaps(IndexList& list, std::span<const Index> gone);

/// For each stage of the frame, the instances that take part in it, in order. With these a frame
/// does no work for a kind without the handler.
class Rosters {
 public:
  /// One bit for each roster.
  using Membership = std::uint64_t;

  explicit Rosters(const Rules& rules);

  const IndexList& with(Hook hook) const { return lists_[static_cast<std::size_t>(hook)]; }
  const IndexList& animated() const { return lists_[animated_list]; }
  const IndexList& lookouts() const { return lists_[lookout_list]; }
  const IndexList& landers() const { return lists_[lander_list]; }

  Membership membership(const Instance& instance) const {
    return by_kind_[instance.kind] | (instance.image_speed != 0 ? bit(animated_list) : 0);
  }

  void update(Index index, Membership before, Membership after);
  void close_gaps(std::span<const Index> gone);
  void rebuild(std::span<const Instance> instances);

 private:
  enum : std::size_t { animated_list = hook_count, lookout_list, lander_list, list_count };
  static_assert(list_count <= 64);
  static constexpr Membership bit(std::size_t list) { return Membership{1} << list; }

  std::array<Membership, kind_limit> by_kind_{};
  std::array<IndexList, list_count> lists_;
};

}  // namespace zorvel
