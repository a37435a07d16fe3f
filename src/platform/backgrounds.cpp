/*
 * Rasterises layered backgrounds on worker threads and draws them as scrolling, tiled planes. An
 * order names a picture with its height and density; three threads make its layers, and the
 * calling thread uploads them one by one until they form a scene. The front of the scene list is
 * what gets drawn, so a finished scene stays unseen behind it until it is asked for. prepare must
 * run before advance or cut_to, since it sets the size that they order.
 */
#include "platform/backgrounds.hpp"

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <string>

#include "files/text.hpp"
#include "world/groups.hpp"
#include "world/state.hpp"

namespace zorvel {
namespace {

/// Each is a square that fills the view at any angle.
constexpr double side = 1480;

struct Plane {
  std::string_view layer;
  double parallax;  ///< Its share of the level's speed.
};
// Listed from back to front, which is also the drawing order. The index of a plane is that of its
// delivery and its finished layer too.
constexpr Plane planes[] = {{"sky", 0}, {"far", 0.05}, {"near", 0.16}};

constexpr std::size_t scenes_kept = 3;
constexpr double finest_density = 1.5;

/// The whole square has twice the pixels of the upright view's band; this takes most of that back.
constexpr double turning_density = 0.75;

bool turns_view(const Placement& placement) {
  return range(O_ROTACION_90, O_CONTROL_ROTACION_CONTINUA).contains(placement.kind);
}

template <typename Delivery>
bool is_ready(const std::future<Delivery>& delivery) {
  return delivery.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// Cuts off blank rows and records where the rest belongs: rows 100 to 400 of 1000 give a top of
// 0.1 and a bottom of 0.4. It runs on a worker thread, so it is static and touches no member.
Backgrounds::Strip<Surface> Backgrounds::make_strip(const Drawing& drawing, std::string_view layer,
                                                    const Box& band, double density) {
  Surface whole = drawing.rasterise(layer, band, {density, density});
  const Rows rows = shown_rows(*whole);
  if (rows == Rows{0, whole->h}) return {std::move(whole)};
  const double height = whole->h;
  return {copy_rows(*whole, rows), rows.first / height, rows.end / height};
}

Backgrounds::Backgrounds(Canvas& canvas, const std::filesystem::path& folder) : canvas_(canvas) {
#ifdef M_MMAP_THRESHOLD
  // Without a fixed threshold, glibc keeps the freed layers of each thread for that thread.
  mallopt(M_MMAP_THRESHOLD, 1 << 21);
#endif
  for (int number = 1; number <= background_count; ++number) {
    std::string name;
    append(name, number / 10, number % 10, ".svg");
    const Drawing& drawing = drawings_.emplace_back(folder / name);
    for (const Plane& plane : planes) drawing.require(plane.layer);
  }
}

void Backgrounds::prepare(const Room& room) {
  const bool turns = std::ranges::any_of(room.placements, turns_view);
  // A turned view can show the corners of the square, an upright one only the band across its
  // middle.
  wanted_.height = turns ? side : view_size.height;
  // At a canvas scale of 2, an upright room gets 1.5 and a turning one 1.5 * 0.75 = 1.125, before
  // the canvas's texture limits.
  const double density = std::min(canvas_.scale(), finest_density) * (turns ? turning_density : 1);
  wanted_.density = density * canvas_.share_kept({side * density, wanted_.height * density});

  room_shows_.clear();
  const auto shows = [&](int number) {
    Order order = wanted_;
    order.number = number;
    if (std::ranges::find(room_shows_, order) == room_shows_.end()) room_shows_.push_back(order);
  };
  shows(room.background);
  for (const Placement& placement : room.placements) {
    for (const auto& [trigger, number] : background_triggers) {
      if (placement.kind == trigger) shows(number);
    }
  }
  // Drops what an earlier room still had queued. Finished scenes and the one under way are kept,
  // and count if number, height and density all match.
  to_make_.clear();
  for (const Order& order : room_shows_) {
    if (!is_made_or_due(order)) to_make_.push_back(order);
  }
}

void Backgrounds::advance(int number) {
  wanted_.number = number;
  // Polls without waiting and uploads at most one layer a frame. The previous scene stays in front
  // meanwhile.
  if (layers_due_ > 0 && is_ready(next_delivery())) take_delivery();
  if (!bring_to_front(wanted_) && !is_made_or_due(wanted_)) to_make_.push_front(wanted_);
  if (layers_due_ == 0) make_next();
}

void Backgrounds::cut_to(int number) {
  wanted_.number = number;
  // Whatever is under way has to be finished first, as there is only one set of deliveries; then
  // the wanted scene is made, unless that was it.
  while (!bring_to_front(wanted_)) {
    if (layers_due_ == 0) start_making(wanted_);
    take_delivery();
  }
  if (layers_due_ == 0) make_next();
}

bool Backgrounds::bring_to_front(const Order& order) {
  const auto scene = std::ranges::find(scenes_, order, &Scene::order);
  if (scene == scenes_.end()) return false;
  // Relinks the node without moving any texture, and keeps the list in order of last showing.
  scenes_.splice(scenes_.begin(), scenes_, scene);
  return true;
}

// The order in being_made_ outlives its making, so it counts only while layers are due.
bool Backgrounds::is_made_or_due(const Order& order) const {
  return std::ranges::find(scenes_, order, &Scene::order) != scenes_.end() ||
         (layers_due_ > 0 && being_made_.order == order) ||
         std::ranges::find(to_make_, order) != to_make_.end();
}

void Backgrounds::make_next() {
  if (!to_make_.empty()) start_making(to_make_.front());
}

/// Makes room by dropping the scene least lately shown that this room cannot show.
void Backgrounds::start_making(const Order& order) {
  std::erase(to_make_, order);
  if (scenes_.size() >= scenes_kept) {
    // Searches from the back, where the longest unseen are. If the room can show them all, nothing
    // is dropped and the list outgrows its limit.
    const auto spare = std::find_if(scenes_.rbegin(), scenes_.rend(), [this](const Scene& scene) {
      return std::ranges::find(room_shows_, scene.order) == room_shows_.end();
    });
    // The base of a reverse iterator lies one element further on, hence the step before
    // converting.
    if (spare != scenes_.rend()) scenes_.erase(std::next(spare).base());
  }
  being_made_.order = order;
  layers_due_ = layer_count;
  const Drawing& drawing = drawings_[static_cast<std::size_t>(order.number - 1)];
  const Box band = Box::around({side / 2, side / 2}, {side, order.height});
  for (std::size_t i = 0; i < layer_count; ++i) {
    // The drawing goes by reference, which holds because drawings_ never changes after
    // construction. deliveries_ is the last member, so it is destroyed first and waits for its
    // threads while the drawings still exist.
    deliveries_[i] =
        std::async(std::launch::async, make_strip, std::cref(drawing), planes[i].layer, band, order.density);
  }
}

/// One layer only: handing all three to the renderer at once would take longer than a frame.
void Backgrounds::take_delivery() {
  // Layers are taken from the last to the first: with three due, index 2. get() blocks if that
  // layer is not ready, which cut_to relies on.
  const Strip<Surface> strip = next_delivery().get();
  being_made_.layers[layers_due_ - 1] = {canvas_.upload(*strip.picture), strip.top, strip.bottom};
  if (--layers_due_ == 0) scenes_.push_back(std::move(being_made_));
}

void Backgrounds::draw(double scrolled) {
  if (!scenes_.empty()) draw(scenes_.front(), scrolled);
}

void Backgrounds::draw(const Scene& scene, double scrolled) {
  // A pixel more than the view is high, so that rounding leaves no line along an edge.
  const Box band = Box::around(view_centre, {side, scene.order.height + 1});
  const double height = band.size().height;
  for (std::size_t i = 0; i < layer_count; ++i) {
    const Strip<Texture>& layer = scene.layers[i];
    // Only the left edge moves. At 10000 scrolled, the near plane has gone 1600, which leaves 120
    // after a whole side, so tiling starts 120 to the left and a second tile fills the gap on the
    // right.
    const Box place{band.left - std::fmod(scrolled * planes[i].parallax, side), band.top + height * layer.top,
                    band.right, band.top + height * layer.bottom};
    // The cell is as high as the place, so tiles repeat sideways only. Without snapping, slow
    // planes can move by fractions of a pixel.
    canvas_.draw_tiled(layer.picture.get(), place, {side, place.size().height}, {.snaps = false});
  }
}

}  // namespace zorvel
