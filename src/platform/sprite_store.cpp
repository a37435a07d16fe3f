#include "platform/sprite_store.hpp"

#include <string>
#include <utility>

namespace zorvel {
namespace {

constexpr std::string_view trim_layer = "trim";
constexpr int quarters = 4;
constexpr int most_quarters = 3 * quarters;

/// What swells a little as it plays is enlarged that little, rather than made anew.
constexpr double enlargement_let_pass = 0.1;

/// Enough for a picture without outlines, on any screen.
constexpr double finest_soft_density = 1.5;

std::string image_layer(int image) { return "image-" + std::to_string(image); }

/// Glows and backdrops are large, long animations, and blurred by design: sharpness would cost them
/// megabytes and gain nothing.
bool is_soft(const Look& look) { return look.depth <= Depth::glow; }

/// The instance's scale in whole quarters, rounded up. Scaled down, a sprite keeps its own size.
int quarters_of(double scale) {
  const double wanted = std::ceil((std::abs(scale) - enlargement_let_pass) * quarters);
  return static_cast<int>(std::clamp(wanted, double{quarters}, double{most_quarters}));
}

}  // namespace

/// Only a stretched picture is made larger than its look: tiles and frames keep the size of their
/// cells and corners, and a soft picture would gain nothing.
SpriteStore::Key SpriteStore::key_of(Sprite sprite, Vec scale) {
  const Look& look = look_of(sprite);
  if (look.fill != Fill::stretch || is_soft(look)) return {sprite, quarters, quarters};
  return {sprite, quarters_of(scale.x), quarters_of(scale.y)};
}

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
    const Key key = key_of(sprite_of(placement.kind), placement.scale);
    if (std::exchange(sheets_[key].stays, true)) continue;
    for (int image = 0; image < look.images; ++image) fill(key, image);
  }
}

SpriteStore::Layers SpriteStore::layers(Sprite sprite, int image, Vec scale) {
  return fill(key_of(sprite, scale), image);
}

void SpriteStore::tidy() {
  for (auto entry = sheets_.begin(); entry != sheets_.end();) {
    Sheet& sheet = entry->second;
    const bool stale = !sheet.stays && ++sheet.frames_unused > frames_kept_unused;
    entry = stale ? sheets_.erase(entry) : std::next(entry);
  }
}

SpriteStore::Layers SpriteStore::fill(const Key& key, int image) {
  const Look& look = look_of(key.sprite);
  Sheet& sheet = sheets_[key];
  sheet.frames_unused = 0;
  sheet.images.resize(static_cast<std::size_t>(look.images));
  Texture& texture = sheet.images[static_cast<std::size_t>(image)];
  if (!texture) {
    const Drawing& drawing = drawings_.at(key.sprite);
    const double soft_density = std::min(canvas_.scale(), finest_soft_density);
    const Vec wanted = is_soft(look) ? Vec{soft_density, soft_density}
                                     : Vec{canvas_.scale() * key.quarters_wide / quarters,
                                           canvas_.scale() * key.quarters_high / quarters};
    const Vec density =
        wanted * canvas_.share_kept({look.size.width * wanted.x, look.size.height * wanted.y});
    const auto make = [&](std::string_view layer) {
      return canvas_.upload(*drawing.rasterise(layer, box_of(look.size), density));
    };
    texture = make(image_layer(image));
    if (!sheet.trim && drawing.has(trim_layer)) sheet.trim = make(trim_layer);
  }
  return {texture.get(), sheet.trim.get()};
}

}  // namespace zorvel
