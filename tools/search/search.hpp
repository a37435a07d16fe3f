#pragma once

#include <cstddef>

#include "search/attempt.hpp"

namespace zorvel {

/// How steady the hands are that the search may use.
struct Hands {
  int every = 3;  ///< The input may change only once in so many frames,
  int phase = 0;  ///< and for the first time after so many.
};

struct Found {
  bool finishes = false;
  Run run;           ///< To the finish, or as far as any attempt came.
  double map_x = 0;  ///< Where that is.
};

/// Looks for input that takes a World from where it stands to the finish without a death.
///
/// It plays a beam of copies of the state side by side, so it can miss a way but never invents one.
/// Of equal ways it prefers more forms, then more coins, then fewer presses.
Found search(const World& start, Hands hands);

}  // namespace zorvel
