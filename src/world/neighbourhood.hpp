#pragma once

#include <span>
#include <vector>

#include "world/rosters.hpp"
#include "world/state.hpp"

namespace zorvel {

/// The stretch of x that an instance's picture covers. No shape is larger than its picture.
inline Span extent_of(const Instance& instance) {
  return Span::around(instance.position.x, look_of(instance.kind).size.width / 2 * instance.scale.x);
}

/// The instances within a window of x, sorted into columns.
///
/// A level is far longer than the stretch in which anything meets anything. The motion stage, which
/// must visit every instance anyway, notes those in that stretch; probes, contacts and drawing then
/// cost the same in a room of any length.
class Neighbourhood {
 public:
  /// Starts afresh; admit() must then be offered every instance, in order.
  void open(Span window);

  void admit(Index index, const Instance& instance) {
    if (window_.meets(extent_of(instance))) members_.push_back(index);
  }

  /// Takes note of an instance that is new, has moved or has grown.
  void notice(Index index, const Instance& instance);

  void close_gaps(std::span<const Index> gone);

  /// Opens `window` and fills it from `instances`.
  void survey(Span window, std::span<const Instance> instances);

  /// Every instance that may reach into `span`, some perhaps twice, in no order. The list holds
  /// until the next call of any kind. A span outside the window widens it.
  const IndexList& around(Span span, std::span<const Instance> instances);

  /// Every instance that may reach into the window, in order.
  const IndexList& members() const { return members_; }

 private:
  std::size_t column_at(double x) const;
  void file(Index index, const Instance& instance);
  void sort_into_columns(std::span<const Instance> instances);

  Span window_;
  IndexList members_;
  bool sorted_ = false;  ///< Whether the columns hold the members; they are filled on demand.
  std::vector<IndexList> columns_;
  double columns_per_pixel_ = 0;
  IndexList found_;
};

}  // namespace zorvel
