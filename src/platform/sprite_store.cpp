#include "platform/sprite_store.hpp"

#include <string>
#include <utility>

namespace zorvel {
namespace {

constexpr std::string_view trim_layer = "trim";
constexpr int frames_kept_unused = 3 * frames_per_second;
constexpr double greatest_magnification = 3;

/// Enough for a picture without outlines, on any screen.
constexpr double finest_soft_density = 1.5;

std::string image_layer(int image) { return "image-" + std::to_string(image); }

/// Glows and backdrops are large, long animations, and blurred by design: sharpness would cost them
/// megabytes and gain nothing.
bool is_soft(const Look& look) { return look.depth <= Depth::glow; }

int magnification(const Look& look, Vec scale) {
  if (look.fill != Fill::stretch || is_soft(look)) return 1;
  return static_cast<int>(
      std::clamp(std::ceil(std::max(scale.x, scale.y) - 0.1), 1.0, greatest_magnification));
}

}  // namespace

SpriteStore::SpriteStore(Canvas& canvas, const std::filesystem::path& folder) : canvas_(canvas) {
  for (const Sprite sprite : all_sprites()) {
    const Look& look = look_of(sprite);
    if (look.depth == Depth::hidden) continue;
    Drawing drawing(folder / (std::string(name_of(sprite)) + ".svg"));
    for (int image = 0; image < look.images; ++image) drawing.require(image_layer(image));
    drawings_.emplace(sprite, std::move(drawing));
  }
}

void SpriteStore::prepare(const Room& room) {
  sheets_.clear();
  for (const Placement& placement : room.placements) {
    const Look& look = look_of(placement.kind);
    if (look.depth == Depth::hidden || is_soft(look)) continue;
    const Key key{sprite_of(placement.kind), magnification(look, placement.scale)};
    if (std::exchange(sheets_[key].stays, true)) continue;
    for (int image = 0; image < look.images; ++image) fill(key, image);
  }
}

SpriteStore::Layers SpriteStore::layers(Sprite sprite, int image, Vec scale) {
  return fill({sprite, magnification(look_of(sprite), scale)}, image);
}

void SpriteStore::tidy() {
  for (auto entry = sheets_.begin(); entry != sheets_.end();) {
    Sheet& sheet = entry->second;
    const bool stale = !sheet.stays && ++sheet.frames_unused > frames_kept_unused;
    entry = stale ? sheets_.erase(entry) : std::next(entry);
  }
}

SpriteStore::Layers SpriteStore::fill(const Key& key, int image) {
  const Look& look = look_of(key.first);
  Sheet& sheet = sheets_[key];
  sheet.frames_unused = 0;
  sheet.images.resize(static_cast<std::size_t>(look.images));
  Texture& texture = sheet.images[static_cast<std::size_t>(image)];
  if (!texture) {
    const Drawing& drawing = drawings_.at(key.first);
    const double density =
        is_soft(look) ? std::min(canvas_.scale(), finest_soft_density) : canvas_.scale() * key.second;
    const auto make = [&](std::string_view layer) {
      return canvas_.upload(*drawing.rasterise(layer, box_of(look.size), density));
    };
    texture = make(image_layer(image));
    if (!sheet.trim && drawing.has(trim_layer)) sheet.trim = make(trim_layer);
  }
  return {texture.get(), sheet.trim.get()};
}

}  // namespace zorvel
