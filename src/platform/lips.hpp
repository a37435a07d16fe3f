#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "world/geometry.hpp"

namespace zorvel {

/// The strips of floor and ceiling have a lip on their open side. A strip laid on another would bury
/// that lip inside solid ground, so the strip beneath is drawn plain where the other lies on it.
enum class Lip : std::uint8_t { none, top, bottom };

/// A strip of floor or ceiling, by the box of its picture.
struct Strip {
  Box box;
  Lip lip = Lip::none;
};

/// A stretch of a lip on which other strips lie.
struct LipCover {
  std::size_t beneath = 0;  ///< The strip's place in the list.
  Span across;              ///< In the strips' coordinates.
};

/// Where the strips lie on each other's lips: a strip lies on a lip when its facing edge is within a
/// seam's gap of it, and they share more than that gap across. The stretches of one lip are merged,
/// and they come by strip, from left to right. A lip under very many stretches is covered whole.
///
/// It takes time in n log n for n strips, and log n more for each stretch: the strips are swept by
/// height, through a count of how often each piece of the line is covered.
std::vector<LipCover> lip_covers(std::span<const Strip> strips);

}  // namespace zorvel
