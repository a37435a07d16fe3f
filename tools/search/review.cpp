/*
 * Puts a room through trials and turns what goes wrong into lines of text; an empty list means the
 * trial passed. The recorded run, the lazy hands and the strays go through `play`, which starts a
 * World of its own and sums up the attempt. `try_hands` passes such a World to `search` instead.
 * `try_checkpoints` drives a whole Game, as it has to go on past a death to the load that follows.
 */
#include "search/review.hpp"

#include <algorithm>

#include "flow/game.hpp"
#include "rulebook/rulebook.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

constexpr int shortest_level = 45 * frames_per_second;
constexpr int longest_level = 90 * frames_per_second;

std::string where(long frame, double x) {
  return " at frame " + std::to_string(frame) + ", x " + std::to_string(std::lround(x));
}

std::string describe(const Attempt& attempt) {
  if (attempt.outcome == Outcome::open) return "never ends";
  return (attempt.outcome == Outcome::death ? "dies" : "finishes") + where(attempt.frames, attempt.map_x);
}

/// Follows `run` up to `frame`, and goes on with random presses of random length.
Run stray_from(Run run, std::size_t frame, Random& random) {
  run.resize(frame);
  const double longest_press = 2 + random.below(40);
  while (run.size() < longest_attempt) {
    Input input{.pointer = {random.below(view_size.width), random.below(view_size.height)}};
    input.set(random.below(8) < 1 ? Button::secondary : Button::primary, random.below(2) < 1);
    // The 1 keeps a press from lasting zero frames, which would stall the loop. The last press may
    // carry the run past `longest_attempt`.
    run.insert(run.end(), 1 + static_cast<std::size_t>(random.below(longest_press)), input);
  }
  return run;
}

/// Contacts are over by the end of a frame, and many leave no trace, so look just before they come.
KindSet about_to_meet(const World& world) {
  // Moves a shape on by one frame at its present speed: a form at x 100 with speed 4 is tested at
  // x 104.
  const auto next_shape = [](const Instance& each) { return each.shape_at(each.position + each.speed); };
  const std::vector<Instance>& instances = world.state().instances;
  KindSet met;
  for (const Index form : world.near_view()) {
    if (!player_forms.contains(instances[form].kind)) continue;
    for (const Index other : world.near_view()) {
      if (next_shape(instances[form]).overlaps(next_shape(instances[other]))) met.add(instances[other].kind);
    }
  }
  return met;
}

}  // namespace

World started(const Rooms& rooms, std::size_t room) {
  SaveSlot slot;
  return Game(rulebook(), rooms, slot, 0, room).world();
}

Attempt Review::play(const Run& run) const {
  World world = started(rooms_, room_);
  Attempt attempt;
  // The frame that ends the attempt is counted too, so a death in the first frame leaves `frames`
  // at 1. At the limit the outcome stays open.
  for (; attempt.outcome == Outcome::open && attempt.frames < longest_attempt; ++attempt.frames) {
    attempt.met = attempt.met | about_to_meet(world);
    const auto frame = static_cast<std::size_t>(attempt.frames);
    // Past its end a run goes on with its last input, so the one-input runs of `try_lazy_hands`
    // hold for the whole attempt.
    world.run_frame(frame < run.size() ? run[frame] : run.empty() ? Input{} : run.back());
    attempt.forms = attempt.forms | kinds_in_view(world, player_forms);
    attempt.outcome = outcome_of(world);
  }
  attempt.map_x = map_x(world);
  return attempt;
}

Complaints Review::try_recorded_run() const {
  const Attempt attempt = recorded();
  const bool fits = shortest_level <= attempt.frames && attempt.frames <= longest_level;
  if (attempt.outcome == Outcome::finish && fits) return {};
  return {"the recorded run should finish after 45 to 90 seconds, but " + describe(attempt)};
}

Complaints Review::try_lazy_hands() const {
  Complaints complaints;
  for (const bool holding : {false, true}) {
    const Attempt attempt = play({Input{.pointer = view_centre}.set(Button::primary, holding)});
    // Only a death passes; finishing this way is as much a complaint as never ending.
    if (attempt.outcome == Outcome::death) continue;
    complaints.push_back((holding ? "holding the button " : "doing nothing ") + describe(attempt));
  }
  return complaints;
}

Complaints Review::try_strays(int count) const {
  Complaints complaints;
  Random random;
  for (int i = 0; i < count; ++i) {
    const auto frame = static_cast<std::size_t>(random.below(static_cast<double>(run_.size())));
    if (play(stray_from(run_, frame, random)).outcome != Outcome::open) continue;
    complaints.push_back("a run that strays at frame " + std::to_string(frame) + " never ends");
  }
  return complaints;
}

Complaints Review::try_hands(Hands hands) const {
  const Found found = search(started(rooms_, room_), hands);
  if (found.finishes) return {};
  return {"hands that move every " + std::to_string(hands.every) + " frames, from frame " +
          std::to_string(hands.phase) + " on, get stuck" + where(std::ssize(found.run), found.map_x)};
}

Complaints Review::try_checkpoints(int count) const {
  Complaints complaints;
  Random random;
  for (int i = 1; i <= count; ++i) {
    // Spreads the frames evenly and leaves out both ends: 4000 frames and a count of 3 give 1000,
    // 2000 and 3000. Dividing i by count + 1 first would give 0.
    const std::size_t frame = run_.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(count + 1);
    const std::string stray = "after straying at frame " + std::to_string(frame) + ", ";
    // A new slot and Game for each stray keep the saves of one trial out of the next.
    SaveSlot slot;
    Game game(rulebook(), rooms_, slot, 0, room_);
    const World& world = game.world();
    for (const Input& input : stray_from(run_, frame, random)) {
      game.run_frame(input);
      // Stops on the very frame of the load, so that the checks below still see its events and the
      // World as it came back.
      if (any_of_type<event::Loaded>(world.events()) || world.state().room != room_) break;
    }
    if (world.state().room != room_) continue;
    // The first half also catches a stray that ran to its end without a load.
    if (!any_of_type<event::Loaded>(world.events()) || !world.holds_any(SOUND_PRACTICE)) {
      complaints.push_back(stray + "no checkpoint with music comes back");
    } else if (!search(world, {}).finishes) {
      complaints.push_back(stray + "the checkpoint at x " + std::to_string(std::lround(map_x(world))) +
                           " leads nowhere");
    }
  }
  return complaints;
}

}  // namespace zorvel
