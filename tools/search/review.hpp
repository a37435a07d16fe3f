#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "search/search.hpp"

/// What a good level must stand up to. Each trial returns its complaints, a line each.
namespace zorvel {

using Complaints = std::vector<std::string>;

/// One attempt at a room, as it went.
struct Attempt {
  Outcome outcome = Outcome::open;
  int frames = 0;
  double map_x = 0;
  KindSet forms;  ///< That the player has been.
  KindSet met;    ///< That a form has touched.
};

class Review {
 public:
  /// `run` is the recorded input that should finish the room. The rooms must outlive the Review.
  Review(const Rooms& rooms, std::size_t room, Run run) : rooms_(rooms), room_(room), run_(std::move(run)) {}

  Attempt recorded() const { return play(run_); }

  /// The recorded run finishes, after 45 to 90 seconds.
  Complaints try_recorded_run() const;
  /// Doing nothing loses, and so does holding the button throughout.
  Complaints try_lazy_hands() const;
  /// Runs that leave the recorded one at random still end, in a death or the finish.
  Complaints try_strays(int count) const;
  /// The search finishes the room with these hands.
  Complaints try_hands(Hands hands) const;
  /// In a practice room, a death brings back the music and a moment from which there is a way on.
  Complaints try_checkpoints(int count) const;

 private:
  Attempt play(const Run& run) const;

  const Rooms& rooms_;
  std::size_t room_;
  Run run_;
};

/// The room as it starts, under the game's rules.
World started(const Rooms& rooms, std::size_t room);

}  // namespace zorvel
