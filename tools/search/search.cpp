/*
 * Looks for a way to the finish with a beam search over copies of the game state. In each step
 * `search_with` takes every node of the beam, tries the inputs from `choices` through `follow`,
 * merges nodes of equal likeness and lets `thin_out` cut the rest down to the next beam. One World
 * serves for all trials, so `go_back` must set it to the parent before each of them.
 */
#include "search/search.hpp"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "world/groups.hpp"

namespace zorvel {
namespace {

/// The narrow beam is quick and nearly always enough.
constexpr std::size_t beam_widths[] = {24, 200};

constexpr KindSet pieces_in_play = range(O_WAVE, O_NEGRO_ANTIBALL_GRAVITY) - O_BALA_UMBRIK_;
constexpr KindSet tap_targets{O_BOLAS_APRETAR, O_V_25};
constexpr KindSet charging = range(O_BOMB_01, O_BOMB_03);

/// A person needs a moment to see a target and to reach it.
constexpr double farthest_tap = 1000;

struct Node {
  State state;
  Controls controls;
  Run run;
  KindSet forms;
  int changes = 0;

  // Compared from left to right, so (3, 0, -9) beats (2, 50, -1). The minus makes fewer changes
  // the larger value.
  auto merit() const { return std::tuple(forms.size(), state.globals.coin[0], -changes); }
};

/// Nodes that agree in this are so alike that the beam keeps only one.
using Likeness = std::vector<long>;

// Rounding makes near misses equal: heights 99 and 101 both become 25. Forms and coins are left
// out, so nodes that differ in those compete by merit.
Likeness likeness_of(const World& world) {
  Likeness likeness;
  for (const Index index : world.near_view()) {
    const Instance& each = world.state().instances[index];
    if (!pieces_in_play.contains(each.kind)) continue;
    const double charge = charging.contains(each.kind) ? each.image : 0;
    likeness.insert(likeness.end(), {each.kind, std::lround(each.position.y / 4), std::lround(each.speed.y),
                                     std::lround(each.position.x / 8), std::lround(charge)});
  }
  likeness.push_back(world.controls().now.buttons);
  return likeness;
}

/// What is worth trying next.
std::vector<Input> choices(const World& world) {
  const Input rest{.pointer = world.controls().now.pointer};
  const auto press_at = [](Vec pointer) { return Input{.pointer = pointer}.set(Button::primary); };
  std::vector<Input> inputs{rest, press_at(rest.pointer)};
  for (const Index index : world.near_view()) {
    const Instance& each = world.state().instances[index];
    if (each.kind == O_EYES) {
      inputs.push_back(Input(rest).set(Button::secondary));
    } else if (each.kind == O_STAR) {
      inputs.back() = press_at({view_centre.x, 0});
      inputs.push_back(press_at({view_centre.x, view_size.height}));
    } else if (tap_targets.contains(each.kind) && each.position.x > 0 && each.position.x < farthest_tap) {
      inputs.push_back(press_at(each.position));
    }
  }
  return inputs;
}

/// Keeps the best, and an even sample of the rest.
std::vector<Node> thin_out(std::map<Likeness, Node> nodes, std::size_t width) {
  std::vector<Node> beam;
  if (nodes.empty()) return beam;
  const auto best = std::ranges::max_element(nodes, {}, [](const auto& each) { return each.second.merit(); });
  // The best goes first, and `search_with` relies on that when it gives up and reports
  // `beam.front()`.
  beam.push_back(std::move(best->second));
  nodes.erase(best);
  std::size_t passed = 0;
  for (auto& [likeness, node] : nodes) {
    // Picks `width` nodes spread over the map's order, or all if there are no more than that. With
    // 100 nodes and a width of 24, numbers 0, 5 and 9 are the first taken.
    if (passed++ * width % nodes.size() < width) beam.push_back(std::move(node));
  }
  return beam;
}

/// Plays one input from a node on, and leaves `world` where that ends.
Outcome follow(World& world, Node& node, const Input& input, int frames) {
  // Must come before the first frame, while the controls still hold the parent's input. A moved
  // pointer counts as a change too.
  if (input != world.controls().now) ++node.changes;
  Outcome outcome = Outcome::open;
  for (int i = 0; i < frames && outcome == Outcome::open; ++i) {
    world.run_frame(input);
    node.run.push_back(input);
    node.forms = node.forms | kinds_in_view(world, player_forms);
    outcome = outcome_of(world);
  }
  return outcome;
}

void go_back(World& world, const Node& node) {
  world.restore(node.state);
  world.restore(node.controls);
}

Found search_with(World world, Hands hands, std::size_t width) {
  std::vector<Node> beam{{.state = world.state(), .controls = world.controls(), .run{}, .forms{}}};
  // The first step may be shorter: with a phase of 2 and 3 frames each, choices fall on frames 0,
  // 2, 5 and 8. `every` must be at least 1, or runs would not grow and the length limit could not
  // end the loop.
  for (int frames = hands.phase > 0 ? hands.phase : hands.every;; frames = hands.every) {
    std::map<Likeness, Node> next;
    for (const Node& parent : beam) {
      go_back(world, parent);
      const std::vector<Input> inputs = choices(world);
      for (std::size_t tried = 0; tried < inputs.size(); ++tried) {
        if (tried > 0) go_back(world, parent);
        const Input& input = inputs[tried];
        Node node{.state{}, .controls{}, .run = parent.run, .forms = parent.forms, .changes = parent.changes};
        const Outcome outcome = follow(world, node, input, frames);
        if (outcome == Outcome::finish) return {true, std::move(node.run), map_x(world)};
        if (outcome == Outcome::death) continue;
        node.state = world.state();
        node.controls = world.controls();
        // A new entry starts as an empty Node, so `is_new` has to force the first assignment. On
        // equal merit the earlier node stays.
        const auto [alike, is_new] = next.try_emplace(likeness_of(world));
        if (is_new || node.merit() > alike->second.merit()) alike->second = std::move(node);
      }
    }
    // If every trial died, `beam` still holds the last survivors. Their runs are equally long, so
    // the front one speaks for all.
    if (next.empty() || std::ssize(beam.front().run) > longest_attempt) break;
    beam = thin_out(std::move(next), width);
  }
  // The World still stands where the last trial left it, and `map_x` needs the place of the
  // reported run.
  go_back(world, beam.front());
  return {false, std::move(beam.front().run), map_x(world)};
}

}  // namespace

Found search(const World& start, Hands hands) {
  Found found;
  for (const std::size_t width : beam_widths) {
    if (!found.finishes) found = search_with(start, hands, width);
  }
  return found;
}

}  // namespace zorvel
