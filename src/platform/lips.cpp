#include "platform/lips.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace zorvel {
namespace {

/// Pieces of one floor move together, but their edges meet only as closely as sums of speeds allow.
constexpr double seam_gap = 0.5;

/// Two spans share more than the gap just when they still overlap with half of it taken off each end.
/// What such narrowed spans cover together, widened again, is what the overlaps of the whole ones cover.
constexpr double half_gap = seam_gap / 2;

/// A lip that lies under more separate stretches than this shows little of itself between them. It is
/// drawn plain all along, so that however the strips are stacked, each has a few covers at most.
constexpr std::size_t most_stretches = 16;

Span narrowed(const Box& box) { return {box.left + half_gap, box.right - half_gap}; }

/// A map may stretch a strip beyond all measure; it takes part in nothing, as no sum of it is a number.
bool is_finite(const Box& box) {
  return std::isfinite(box.left) && std::isfinite(box.top) && std::isfinite(box.right) &&
         std::isfinite(box.bottom);
}

/// How many of the spans laid on a line cover each piece of it, where the pieces lie between the ends
/// that those spans can have. Whatever is laid, a covered stretch is told in steps of log n.
class Coverage {
 public:
  /// `ends` are sorted, each once, and at least two.
  explicit Coverage(std::vector<double> ends) : ends_(std::move(ends)), nodes_(4 * pieces()) {}

  /// `span` has two of the ends. A negative number of times takes it away again.
  void lay(Span span, int times) { lay(1, 0, pieces(), piece_at(span.left), piece_at(span.right), times); }

  /// Adds the covered stretches within `within`, from left to right, joined to the last where they touch.
  /// Stops once there are more than `most`.
  void find(Span within, std::size_t most, std::vector<Span>& stretches) const {
    find(1, 0, pieces(), within, most, stretches);
  }

 private:
  /// Of the pieces from `first` up to `last`.
  struct Node {
    int count = 0;      ///< Spans that cover all of them, but not all of the parent's.
    bool full = false;  ///< All of them are covered.
    bool any = false;
  };

  std::size_t pieces() const { return ends_.size() - 1; }
  std::size_t piece_at(double end) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(ends_, end) - ends_.begin());
  }

  void lay(std::size_t node, std::size_t first, std::size_t last, std::size_t from, std::size_t to,
           int times) {
    if (to <= first || last <= from) return;
    Node& here = nodes_[node];
    const bool leaf = last - first == 1;
    if (from <= first && last <= to) {
      here.count += times;
    } else {
      const std::size_t middle = (first + last) / 2;
      lay(2 * node, first, middle, from, to, times);
      lay(2 * node + 1, middle, last, from, to, times);
    }
    const Node* const halves = leaf ? nullptr : &nodes_[2 * node];
    here.full = here.count > 0 || (halves && halves[0].full && halves[1].full);
    here.any = here.count > 0 || (halves && (halves[0].any || halves[1].any));
  }

  void find(std::size_t node, std::size_t first, std::size_t last, Span within, std::size_t most,
            std::vector<Span>& stretches) const {
    const Node& here = nodes_[node];
    const Span span{ends_[first], ends_[last]};
    if (!here.any || span.right <= within.left || within.right <= span.left || stretches.size() > most)
      return;
    if (!here.full) {
      const std::size_t middle = (first + last) / 2;
      find(2 * node, first, middle, within, most, stretches);
      find(2 * node + 1, middle, last, within, most, stretches);
      return;
    }
    const Span part{std::max(span.left, within.left), std::min(span.right, within.right)};
    if (!stretches.empty() && stretches.back().right >= part.left) {
      stretches.back().right = part.right;
    } else {
      stretches.push_back(part);
    }
  }

  std::vector<double> ends_;
  std::vector<Node> nodes_;
};

/// Adds the covers of the strip `beneath`, whose box is `low`, where `stretches` lie on its lip, widened
/// again and joined where they now meet.
void add_covers(std::size_t beneath, const Box& low, std::span<const Span> stretches,
                std::vector<LipCover>& covers) {
  if (stretches.size() > most_stretches) {
    covers.push_back({beneath, {low.left, low.right}});
    return;
  }
  for (const Span stretch : stretches) {
    const Span across{std::max(stretch.left - half_gap, low.left),
                      std::min(stretch.right + half_gap, low.right)};
    LipCover* const last = covers.empty() || covers.back().beneath != beneath ? nullptr : &covers.back();
    if (last && last->across.right >= across.left) {
      last->across.right = across.right;
    } else {
      covers.push_back({beneath, across});
    }
  }
}

/// Adds the covers of the lips on one side. The lipped strips go by the height of their lip, and the
/// strips that can lie on one come into the coverage and leave it as their facing edge comes within the
/// gap of that height and falls behind it again. So each is laid and taken away once, however many
/// heights lie within the gap of each other.
void cover_side(std::span<const Strip> strips, Lip side, std::vector<LipCover>& covers) {
  double Box::*const lip_edge = side == Lip::top ? &Box::top : &Box::bottom;
  double Box::*const facing = side == Lip::top ? &Box::bottom : &Box::top;
  constexpr std::size_t nowhere = std::numeric_limits<std::size_t>::max();

  std::vector<std::size_t> lipped;
  std::vector<std::size_t> lying;
  std::vector<double> ends;
  for (std::size_t strip = 0; strip < strips.size(); ++strip) {
    const Box& box = strips[strip].box;
    if (!is_finite(box)) continue;
    if (strips[strip].lip == side) lipped.push_back(strip);
    const Span span = narrowed(box);
    if (span.width() <= 0) continue;  // It shares no more than the gap with anything.
    lying.push_back(strip);
    ends.insert(ends.end(), {span.left, span.right});
  }
  if (lipped.empty() || lying.empty()) return;
  std::ranges::sort(lipped, {}, [&](std::size_t strip) { return strips[strip].box.*lip_edge; });
  std::ranges::sort(lying, {}, [&](std::size_t strip) { return strips[strip].box.*facing; });
  std::vector<std::size_t> place_in_lying(strips.size(), nowhere);
  for (std::size_t place = 0; place < lying.size(); ++place) place_in_lying[lying[place]] = place;
  std::ranges::sort(ends);
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

  Coverage coverage(std::move(ends));
  const auto lay = [&](std::size_t strip, int times) { coverage.lay(narrowed(strips[strip].box), times); };
  std::size_t entered = 0;
  std::size_t gone = 0;
  std::vector<Span> stretches;
  for (const std::size_t beneath : lipped) {
    const Box& low = strips[beneath].box;
    // A strip lies within the gap when |facing - lip| <= gap. The difference grows with the facing edge, so
    // those within are a run of the sorted strips, which only moves on as the lips get lower.
    const auto rise = [&](std::size_t place) { return strips[lying[place]].box.*facing - low.*lip_edge; };
    for (; entered < lying.size() && rise(entered) <= seam_gap; ++entered) lay(lying[entered], 1);
    for (; gone < entered && rise(gone) < -seam_gap; ++gone) lay(lying[gone], -1);

    // A strip thinner than the gap faces its own lip, but never lies on it.
    const std::size_t place = place_in_lying[beneath];
    const bool faces_itself = place != nowhere && gone <= place && place < entered;
    if (faces_itself) lay(beneath, -1);
    stretches.clear();
    if (const Span within = narrowed(low); within.width() > 0)
      coverage.find(within, most_stretches, stretches);
    if (faces_itself) lay(beneath, 1);
    add_covers(beneath, low, stretches, covers);
  }
}

}  // namespace

std::vector<LipCover> lip_covers(std::span<const Strip> strips) {
  std::vector<LipCover> covers;
  cover_side(strips, Lip::top, covers);
  cover_side(strips, Lip::bottom, covers);
  std::ranges::sort(covers, {},
                    [](const LipCover& cover) { return std::pair(cover.beneath, cover.across.left); });
  return covers;
}

}  // namespace zorvel
