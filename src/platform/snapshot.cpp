#include "platform/snapshot.hpp"

#include <algorithm>

#include "speed/speed.hpp"

namespace zorvel {
namespace {

/// Whatever gets farther than this beyond what its speed explains has been teleported.
constexpr double longest_nudge = 60;

/// A spin turns the view by a few degrees a frame; a quarter turn comes at once.
constexpr double fastest_spin = 10;

Figure still_figure(const World& world, const Instance& instance) {
  const Placement* placement = world.placement_of(instance);
  return {.id = instance.id,
          .kind = instance.kind,
          .sprite = instance.sprite,
          .image = static_cast<int>(instance.image) % look_of(instance.sprite).images,
          .place = {instance.position, instance.position},
          .speed = instance.speed,
          .scale = instance.scale,
          .tint = instance.tint,
          .alpha = instance.alpha,
          .birthplace = std::nullopt,
          .label = placement ? placement->label : std::string_view()};
}

void continue_from(const Figure& before, Figure& figure) {
  const double explained = std::max(before.speed.length(), figure.speed.length()) + longest_nudge;
  if ((figure.place.to - before.place.to).length() <= explained) figure.place.from = before.place.to;
  figure.birthplace = before.birthplace;
}

void enter(Figure& figure) {
  figure.place.from = figure.place.to - figure.speed;
  figure.birthplace = figure.place.from;
}

/// The level has no speed of its own, only its pieces have; a map may pin or hurry a few of them.
std::optional<double> scroll_speed(const std::vector<Figure>& figures) {
  std::vector<double> speeds;
  for (const Figure& figure : figures) {
    if (scroll_list.contains(figure.kind) && figure.speed.x < 0) speeds.push_back(-figure.speed.x);
  }
  if (speeds.empty()) return std::nullopt;
  const auto median = speeds.begin() + std::ssize(speeds) / 2;
  std::ranges::nth_element(speeds, median);
  return *median;
}

}  // namespace

Snapshot::Snapshot(const World& world, const Snapshot* before) : background(world.state().background) {
  view_angle.from = view_angle.to = world.state().view_angle;
  // Grown by doubling, the list could take twice the room, and for a while thrice.
  figures.reserve(world.near_view().size());
  for (const Index index : world.near_view()) {
    const Instance& instance = world.state().instances[index];
    if (instance.kind == O_MUERTE) after_death_ = true;
    if (look_of(instance.sprite).depth == Depth::hidden) continue;
    figures.push_back(still_figure(world, instance));
    kinds.add(instance.kind);
  }
  if (before) follow(*before);
}

void Snapshot::follow(const Snapshot& before) {
  auto match = before.figures.begin();
  for (Figure& figure : figures) {
    while (match != before.figures.end() && match->id < figure.id) ++match;
    if (match != before.figures.end() && match->id == figure.id) {
      continue_from(*match, figure);
    } else {
      enter(figure);
    }
  }
  if (std::abs(view_angle.to - before.view_angle.to) <= fastest_spin) view_angle.from = before.view_angle.to;

  after_death_ = after_death_ || before.after_death_;
  const double speed = scroll_speed(figures).value_or(before.scrolled.to - before.scrolled.from);
  scrolled = {before.scrolled.to, before.scrolled.to + (after_death_ ? 0 : speed)};
}

}  // namespace zorvel
