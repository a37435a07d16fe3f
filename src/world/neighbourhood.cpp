/*
 * Answers which instances may lie near a stretch of x without visiting the whole room. The
 * ascending member list is what counts; the columns are an index over it, built at the first
 * question after a change and given up when instances are renumbered. A question that reaches
 * outside the window surveys all the instances again with a wider one.
 */
#include "world/neighbourhood.hpp"

#include <algorithm>

namespace zorvel {
namespace {

constexpr std::size_t members_per_column = 16;

/// Narrower columns would only file each block under several.
constexpr double narrowest_column = 128;

}  // namespace

void Neighbourhood::open(Span window) {
  window_ = window;
  members_.clear();
  sorted_ = false;
}

// There is no window test here: a member beyond the window lands in an end column. Once the
// columns are sorted it is filed again without leaving its old ones, so a column may list it
// twice.
void Neighbourhood::notice(Index index, const Instance& instance) {
  const auto place = std::ranges::lower_bound(members_, index);
  if (place == members_.end() || *place != index) members_.insert(place, index);
  if (sorted_) file(index, instance);
}

void Neighbourhood::close_gaps(std::span<const Index> gone) {
  zorvel::close_gaps(members_, gone);
  sorted_ = false;
}

void Neighbourhood::survey(Span window, std::span<const Instance> instances) {
  open(window);
  for (Index index = 0; index < instances.size(); ++index) admit(index, instances[index]);
}

const IndexList& Neighbourhood::around(Span span, std::span<const Instance> instances) {
  if (!window_.covers(span)) {
    // Doubling the window keeps a run of ever farther questions from surveying the room each time.
    const Span both = window_.joined(span);
    // A window from 0 to 1000 asked about 900 to 1400 becomes -700 to 2100.
    survey(both.widened(both.width() / 2), instances);
  }
  if (!sorted_) sort_into_columns(instances);

  const std::size_t first = column_at(span.left);
  const std::size_t last = column_at(span.right);
  if (first == last) return columns_[first];
  found_.clear();
  for (std::size_t column = first; column <= last; ++column) {
    found_.insert(found_.end(), columns_[column].begin(), columns_[column].end());
  }
  return found_;
}

std::size_t Neighbourhood::column_at(double x) const {
  const double column = (x - window_.left) * columns_per_pixel_;
  // Clamping comes before the cast, because a double of -1 or less has no unsigned value.
  return static_cast<std::size_t>(std::clamp(column, 0.0, static_cast<double>(columns_.size() - 1)));
}

void Neighbourhood::file(Index index, const Instance& instance) {
  const Span extent = extent_of(instance);
  const std::size_t last = column_at(extent.right);
  for (std::size_t column = column_at(extent.left); column <= last; ++column) {
    columns_[column].push_back(index);
  }
}

void Neighbourhood::sort_into_columns(std::span<const Instance> instances) {
  const std::size_t wanted = members_.size() / members_per_column;
  const double fitting = window_.width() / narrowest_column;
  // With 100 members in 1670 pixels, 6 are wanted and 13 would fit, so there are 7 columns.
  columns_.resize(1 + static_cast<std::size_t>(std::min(static_cast<double>(wanted), fitting)));
  columns_per_pixel_ = static_cast<double>(columns_.size()) / window_.width();
  for (IndexList& column : columns_) column.clear();
  for (const Index index : members_) file(index, instances[index]);
  sorted_ = true;
}

}  // namespace zorvel
