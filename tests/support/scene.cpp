/*
 * Builds a small room for tests and drives a game through it. Placements collect in the last room
 * until game() is first called, which starts the game there; from then on they go straight into
 * the world. Each frame gets the stored input, so a held button stays down until released, and its
 * events are copied into the log.
 */
#include "support/scene.hpp"

#include <stdexcept>

namespace zorvel {

void PrintTo(Kind kind, std::ostream* out) { *out << name_of(kind); }
void PrintTo(Sprite sprite, std::ostream* out) { *out << name_of(sprite); }
void PrintTo(const Vec& vec, std::ostream* out) { *out << '(' << vec.x << ", " << vec.y << ')'; }

// The last of the three rooms is the one played and the one place() fills. The rules are kept by
// reference and must outlive the scene.
Scene::Scene(const Rules& rules)
    : rules_(rules),
      rooms_{{.name = "first", .role = RoomRole::screen, .placements = {{O_CARGANDO_VALORES}}},
             {.name = std::string(R_MENU_PRINCIPAL), .role = RoomRole::screen},
             {.name = "scene"}} {}

Scene& Scene::place(const Placement& placement) {
  if (game_) {
    world().place(placement);
  } else {
    rooms_.back().placements.push_back(placement);
  }
  return *this;
}

Scene& Scene::stand(Kind kind, double x) {
  // Positions are centres: a shape 60 high stands at 600 - 30 = 570.
  return place(kind, {x, floor_y - look_of(kind).shape.height / 2});
}
Scene& Scene::hang(Kind kind, double x) {
  return place(kind, {x, ceiling_y + look_of(kind).shape.height / 2});
}

Scene& Scene::lay_floor(int blocks, Kind kind) { return lay_row(blocks, kind, floor_y + 30); }
Scene& Scene::lay_ceiling(int blocks, Kind kind) { return lay_row(blocks, kind, ceiling_y - 30); }

Scene& Scene::lay_row(int blocks, Kind kind, double y) {
  // Centres at 30, 90, 150 put 60-pixel blocks edge to edge from x = 0.
  for (int i = 0; i < blocks; ++i) place(kind, {30 + 60.0 * i, y});
  return *this;
}

Scene& Scene::lay_boundary() { return place({.kind = O_LIMITE, .position = {-237, 360}, .scale = {1, 100}}); }

Scene& Scene::hold(Button button) {
  input_.set(button);
  return *this;
}

Scene& Scene::release(Button button) {
  input_.set(button, false);
  return *this;
}

Scene& Scene::point_at(Vec pointer) {
  input_.pointer = pointer;
  return *this;
}

Scene& Scene::run(int frames) {
  for (int i = 0; i < frames; ++i) {
    game().run_frame(input_);
    log_events();
  }
  return *this;
}

Game& Scene::game() {
  if (!game_) {
    game_.emplace(rules_, rooms_, slot_, 0, rooms_.size() - 1);
    // Takes in the events of starting the room before a frame adds its own.
    log_events();
  }
  return *game_;
}

std::vector<Instance> Scene::every(const KindSet& kinds) {
  std::vector<Instance> found;
  world().for_each(kinds, [&](const Instance& each) { found.push_back(each); });
  return found;
}

Instance& Scene::the(const KindSet& kinds) {
  // Pointers rather than copies, so that the caller can change the instance in the world.
  std::vector<Instance*> found;
  world().for_each(kinds, [&](Instance& each) { found.push_back(&each); });
  if (found.size() != 1)
    throw std::runtime_error("expected one instance, found " + std::to_string(found.size()));
  return *found.front();
}

void Scene::log_events() {
  const std::span<const Event> events = game_->world().events();
  log_.insert(log_.end(), events.begin(), events.end());
}

}  // namespace zorvel
