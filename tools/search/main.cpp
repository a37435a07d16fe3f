// zorvel-search: finds the input that finishes a level, and puts the level on trial.

#include <fstream>
#include <iostream>

#include "apps/options.hpp"
#include "files/rooms.hpp"
#include "search/review.hpp"

namespace zorvel {
namespace {

// The command line fills these in, and an option that is not given leaves its default.
struct Orders {
  std::string room;
  std::string output;
  Hands hands;
  int strays = 300;
  bool review = false;
};

void print(std::string_view heading, const KindSet& kinds) {
  std::cout << heading << ':';
  for (const Kind kind : kinds.members()) std::cout << ' ' << name_of(kind);
  std::cout << '\n';
}

void write(const std::string& file, const Run& run) {
  // The flush comes before the test of the stream, so that a failed write, as on a full disk, is
  // noticed here and not lost when the temporary file object closes.
  if (!(std::ofstream(file) << format_input_script(run) << std::flush)) {
    throw std::runtime_error("cannot write " + file);
  }
}

// Runs every trial even after one has complained, so the result holds the complaints of them all,
// in the order of the trials.
Complaints put_on_trial(const Review& review, const Orders& orders, bool practice) {
  Complaints complaints;
  const auto hear = [&](const Complaints& more) {
    complaints.insert(complaints.end(), more.begin(), more.end());
  };
  hear(review.try_recorded_run());
  hear(review.try_lazy_hands());
  hear(review.try_strays(orders.strays));
  // With every at 3, this tries phases 0, 1 and 2. The phase given for the search plays no part
  // here.
  for (int phase = 0; phase < orders.hands.every; ++phase)
    hear(review.try_hands({orders.hands.every, phase}));
  // Checkpoints are tried only if the level's starting world holds O_REINICIO_PRACTICA.
  if (practice) hear(review.try_checkpoints(12));
  return complaints;
}

void carry_out(const Orders& orders) {
  Rooms rooms = load_rooms();
  const std::size_t room = choose_room(rooms, orders.room);
  const World start = started(rooms, room);
  const Found found = search(start, orders.hands);
  // Written before the check for a finish, so that the input of a search that got stuck is kept as
  // well.
  if (!orders.output.empty()) write(orders.output, found.run);
  std::cout << (found.finishes ? "finishes" : "gets stuck") << " at frame " << found.run.size() << ", x "
            << std::lround(found.map_x) << '\n';

  const Review review(rooms, room, found.run);
  const Attempt attempt = review.recorded();
  print("forms", attempt.forms);
  // Leaves out the forms, which the line before has already listed.
  print("met", attempt.met - attempt.forms);
  // Fails with or without a review, but only after the report. The trials therefore run only on an
  // input that finishes.
  if (!found.finishes) throw std::runtime_error("found no way to the finish");
  if (!orders.review) return;

  const Complaints complaints = put_on_trial(review, orders, start.holds_any(O_REINICIO_PRACTICA));
  for (const std::string& complaint : complaints) std::cout << complaint << '\n';
  if (!complaints.empty()) throw std::runtime_error("the level fails its review");
  std::cout << "the level passes its review\n";
}

}  // namespace
}  // namespace zorvel

int main(int argc, char** argv) {
  // The options write into this object through references, so it must outlive the app's parsing.
  // The lambda also takes it by reference and sees the parsed values, not the defaults.
  zorvel::Orders orders;
  CLI::App app("Finds the input that finishes a level of Zorvel", "zorvel-search");
  app.add_option("room", orders.room, "A room's name, or a map")->required();
  app.add_option("--output", orders.output, "Write the input that came farthest to this file");
  app.add_option("--every", orders.hands.every, "Change the input only once in so many frames (default 3)")
      ->check(CLI::Range(1, 30));
  app.add_option("--phase", orders.hands.phase, "Start counting them after so many")
      ->check(CLI::Range(0, 29));
  app.add_flag("--review", orders.review, "Also try every phase, lazy hands, stray runs and checkpoints");
  app.add_option("--strays", orders.strays, "How many stray runs the review tries (default 300)");
  return zorvel::run_program(app, argc, argv, [&] { zorvel::carry_out(orders); });
}
