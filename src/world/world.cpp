/*
 * Holds the running state of a room and gives handlers the means to change it. Creating, moving,
 * changing and removing instances must keep two indexes in step, the rosters by stage and the
 * neighbourhood by x, which both refer to an instance by its place in the vector. A removal only
 * clears the kind and queues the index, so places and references hold while handlers run. Starting
 * a room or restoring a state renews both indexes, the rosters first, because the span to survey
 * is read from them.
 */
#include "world/world.hpp"

#include <algorithm>
#include <stdexcept>

#include "world/groups.hpp"

namespace zorvel {
namespace {

/// Handlers hold references to instances, so the vector must not grow under them. It grows between
/// handlers, to leave room for more creations than any handler makes.
constexpr std::size_t headroom = 16;

constexpr int farthest_move_to_contact = 1000;

/// Half the view's diagonal, and more than anything moves in a frame.
constexpr Span view_at_any_angle = Span::around(view_centre.x, 735 + 100);

void show_sprite(Instance& instance, Sprite sprite, double speed) {
  instance.sprite = sprite;
  instance.image = 0;
  instance.image_speed = speed;
}

void take_kind(Instance& instance, Kind kind) {
  instance.kind = kind;
  show_sprite(instance, sprite_of(kind), look_of(kind).speed);
}

double height_of(const Instance& instance) { return look_of(instance.kind).shape.height * instance.scale.y; }

}  // namespace

bool Controls::shows(Button button, Edge edge) const {
  const bool down = now.holds(button);
  if (edge == Edge::held) return down;
  // Pressed needs down now and up before, released the reverse; an unchanged button shows neither.
  return down != before.holds(button) && down == (edge == Edge::pressed);
}

World::World(const Rules& rules, const Rooms& rooms, std::uint64_t seed)
    : rules_(rules), rooms_(rooms), rosters_(rules) {
  state_.random.state = seed;
  neighbourhood_.open(view_at_any_angle);
}

void World::start_room(std::size_t room) {
  const std::vector<Placement>& placements = rooms_[room].placements;
  state_.room = room;
  state_.view_angle = 0;
  state_.background = rooms_[room].background;
  state_.instances.clear();
  rosters_.rebuild({});
  neighbourhood_.open(view_at_any_angle);
  emit(event::RoomStarted{room});

  for (std::size_t i = 0; i < placements.size(); ++i) {
    // The creation handler has already run by now, so it sees not_placed.
    place(placements[i]).placement = static_cast<std::int32_t>(i);
  }
  sweep();
  // The lookouts are known now, and one outside the view widens the window.
  neighbourhood_.survey(busy_span(), state_.instances);
}

void World::run_game_start() { run_each(Hook::game_start); }

void World::restore(const State& state) {
  state_ = state;
  rosters_.rebuild(state_.instances);
  neighbourhood_.survey(busy_span(), state_.instances);
}

Instance& World::place(const Placement& placement) {
  // This may move every instance, so no reference may be held across it. create() does not call
  // it, which lets a handler go on using its own instance.
  make_headroom();
  Instance& instance = add(placement.kind, placement.position, placement.scale);
  instance.speed = placement.speed.value_or(instance.speed);
  return instance;
}

const Placement* World::placement_of(const Instance& instance) const {
  if (instance.placement == Instance::not_placed) return nullptr;
  return &room().placements[static_cast<std::size_t>(instance.placement)];
}

bool World::holds_any(const KindSet& kinds) const {
  return std::ranges::any_of(state_.instances,
                             [&](const Instance& each) { return kinds.contains(each.kind); });
}

Instance& World::create(Kind kind, Vec position, Vec speed) {
  Instance& instance = add(kind, position, {1, 1});
  instance.speed = speed;
  return instance;
}

void World::remove(Instance& instance) {
  if (instance.kind == no_kind) return;
  // The handler is looked up while the kind is still known. It runs after the kind is cleared, so
  // removing the same instance again from inside it returns at once and the index is queued a
  // single time.
  const Action* on_removal = rules_.handler(instance.kind, Hook::removal);
  // It stays on its rosters until the sweep; without a kind it finds no handler there.
  instance.kind = no_kind;
  removed_.push_back(index_of(instance));
  if (on_removal) (*on_removal)(*this, instance);
}

void World::change_kind(Instance& instance, Kind kind) {
  if (instance.kind == kind || instance.kind == no_kind) return;
  const Instance before = instance;
  const bool into_form = player_forms.contains(kind);
  // This asks with the old shape: an instance already inside something solid is not shifted
  // afterwards.
  const bool was_free = into_form && is_free(instance, {});

  take_kind(instance, kind);
  // A stretched portal must not make a giant.
  if (into_form && !player_forms.contains(before.kind)) instance.scale = {1, 1};
  rosters_.update(index_of(instance), rosters_.membership(before), rosters_.membership(instance));
  // A picture that stays within its old extent is still found through its old columns.
  if (!extent_of(before).covers(extent_of(instance))) neighbourhood_.notice(index_of(instance), instance);
  if (was_free) stand_clear(instance, height_of(instance) - height_of(before));
}

/// A form grows about its centre, so one that stood on the ground would now be inside it.
void World::stand_clear(Instance& instance, double growth) {
  // From 34 to 54 high the growth is 20: it tries 10 up, then 10 down, and stays put if both are
  // blocked.
  if (growth <= 0 || is_free(instance, {})) return;
  for (const Vec shift : {Vec{0, -growth / 2}, Vec{0, growth / 2}}) {
    if (is_free(instance, shift)) {
      move_to(instance, instance.position + shift);
      return;
    }
  }
}

void World::set_sprite(Instance& instance, Sprite sprite) {
  if (instance.kind == no_kind) return;
  const Rosters::Membership before = rosters_.membership(instance);
  // The speed of 1 puts a still instance on the animated roster, hence the update below.
  show_sprite(instance, sprite, 1);
  rosters_.update(index_of(instance), before, rosters_.membership(instance));
}

void World::move_to(Instance& instance, Vec position) {
  const bool sideways = position.x != instance.position.x;
  instance.position = position;
  // The neighbourhood knows x alone, so a move straight up or down leaves it valid.
  if (sideways) neighbourhood_.notice(index_of(instance), instance);
}

bool World::is_free(const Instance& instance, Vec offset) {
  const Box shape = instance.shape_at(instance.position + offset);
  // The list may name an instance twice, which does not change the answer.
  return std::ranges::none_of(neighbourhood_.around(shape.span(), state_.instances), [&](Index index) {
    const Instance& other = state_.instances[index];
    return solids.contains(other.kind) && &other != &instance && other.shape().overlaps(shape);
  });
}

void World::move_to_contact(Instance& instance, int limit) {
  const double speed = instance.speed.length();
  // Without speed there is no direction, and the division below would be by zero.
  if (speed == 0 || !is_free(instance, {})) return;
  const Vec pixel = instance.speed / speed;
  const int farthest = limit > 0 ? limit : farthest_move_to_contact;
  int steps = 0;
  while (steps < farthest && is_free(instance, pixel * (steps + 1))) ++steps;
  // At speed (6, 8) a pixel is (0.6, 0.8); if the sixth step is the first one blocked, it moves by
  // (3, 4).
  move_to(instance, instance.position + pixel * steps);
}

void World::step_toward(Instance& instance, Vec target, double distance) {
  const Vec way = target - instance.position;
  const double length = way.length();
  // Taking the target itself when it is within reach prevents overshooting, and also a division by
  // zero when the instance is already there.
  move_to(instance, length <= distance ? target : instance.position + way / length * distance);
}

void World::go_to_room(std::optional<std::size_t> room) {
  if (room) ask(request::GoToRoom{*room});
}

Index World::index_of(const Instance& instance) const {
  // This holds only for an element of the vector, not for a copy of one.
  return static_cast<Index>(&instance - state_.instances.data());
}

Instance& World::add(Kind kind, Vec position, Vec scale) {
  // Growing here would move the instances that running handlers refer to, so a full vector is an
  // error.
  if (state_.instances.size() == state_.instances.capacity()) {
    throw std::logic_error("a handler created more instances than the World leaves room for");
  }
  Instance& instance = state_.instances.emplace_back();
  instance.id = state_.next_id++;
  instance.position = position;
  instance.scale = scale;
  instance.speed = rules_.first_speed(kind);
  take_kind(instance, kind);
  rosters_.update(index_of(instance), 0, rosters_.membership(instance));
  neighbourhood_.notice(index_of(instance), instance);
  // The handler comes last, so that it can move, change or remove an instance that both indexes
  // already know.
  run(Hook::creation, instance);
  return instance;
}

void World::run(Hook hook, Instance& instance) {
  if (const Action* handler = rules_.handler(instance.kind, hook)) (*handler)(*this, instance);
}

void World::make_headroom() {
  std::vector<Instance>& instances = state_.instances;
  // With 10 instances and room for 20, only 10 places are free, so it reserves 52.
  if (instances.capacity() - instances.size() < headroom)
    instances.reserve(2 * (instances.size() + headroom));
}

/// Where things can meet or be seen, now and after the next motion.
Span World::busy_span() const {
  Span span = view_at_any_angle;
  for (const Index index : rosters_.lookouts()) {
    const Instance& lookout = state_.instances[index];
    // The margin covers the lookout's next step at its present speed, and a pixel more.
    span = span.joined(extent_of(lookout).widened(std::abs(lookout.speed.x) + 1));
  }
  return span;
}

}  // namespace zorvel
