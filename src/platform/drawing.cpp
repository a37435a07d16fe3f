/*
 * Reads a picture file into a map from layer names to their SVG text, then renders one layer at a
 * time by wrapping that text and the shared gradients in a fresh SVG document for SDL_image.
 * Rendering just reads the members, which the constructor fills. The row functions trim clear rows
 * off a finished surface: shown_rows finds the range that copy_rows takes.
 */
#include "platform/drawing.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <span>
#include <sstream>

#include "files/error.hpp"
#include "files/paths.hpp"

namespace zorvel {
namespace {

constexpr std::string_view layer_start = "<g id=\"";

/// Viewers show only a sprite's first image, because the others carry this.
constexpr std::string_view hidden = " display=\"none\"";

bool is_whole(std::string_view line) {
  return line.ends_with('>') && std::ranges::count(line, '<') == std::ranges::count(line, '>') &&
         std::ranges::count(line, '"') % 2 == 0;
}

int pixels(double length) { return std::max(1, static_cast<int>(std::lround(length))); }

bool is_clear(const SDL_Surface& picture, int row) {
  return std::ranges::none_of(row_of(picture, row),
                              [&](Uint32 pixel) { return (pixel & picture.format->Amask) != 0; });
}

}  // namespace

Drawing::Drawing(const std::filesystem::path& file) : file_(file) {
  std::istringstream lines(read_file(file));
  std::string line;
  if (!std::getline(lines, line) || !line.starts_with("<svg ") || !std::getline(lines, gradients_) ||
      !gradients_.starts_with("<defs>") || !is_whole(gradients_)) {
    throw FileError(file, "is not a picture of the game's");
  }
  while (std::getline(lines, line) && line.starts_with(layer_start) && is_whole(line)) {
    // is_whole has found an even number of quotes, and layer_start holds one, so the closing quote
    // exists.
    const std::size_t name_end = line.find('"', layer_start.size());
    // Rendered alone, a layer that kept this attribute would come out empty.
    if (line.compare(name_end + 1, hidden.size(), hidden) == 0) line.erase(name_end + 1, hidden.size());
    layers_[line.substr(layer_start.size(), name_end - layer_start.size())] = line;
  }
  // The loop stops at the first line that is no whole layer; unless that is the closing tag,
  // something was lost.
  if (line != "</svg>") throw FileError(file, "is damaged or cut short");
}

void Drawing::require(std::string_view layer) const {
  if (!has(layer)) throw FileError(file_, "has no layer \"" + std::string(layer) + '"');
}

Surface Drawing::rasterise(std::string_view layer, const Box& part, Vec density) const {
  require(layer);
  Surface surface = zorvel::rasterise(gradients_ + layers_.find(layer)->second, part, density);
  if (!surface) throw FileError(file_, SDL_GetError());
  return surface;
}

Surface rasterise(std::string_view shapes, const Box& part, Vec density) {
  const Size size = part.size();
  const int width = pixels(size.width * density.x);
  const int height = pixels(size.height * density.y);
  std::ostringstream svg;
  // The scale comes from the rounded size, not the density: 10.3 units at density 2 make 21
  // pixels, so the scale is 21 / 10.3. The translation acts first, bringing the part's corner to
  // the origin.
  svg << "<svg width='" << width << "' height='" << height << "'><g transform='scale(" << width / size.width
      << ' ' << height / size.height << ") translate(" << -part.left << ' ' << -part.top << ")'>" << shapes
      << "</g></svg>";
  const std::string text = std::move(svg).str();
  const Owned<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())));
  return Surface(source ? IMG_LoadSizedSVG_RW(source.get(), width, height) : nullptr);
}

std::span<Uint32> row_of(const SDL_Surface& picture, int row) {
  return {reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture.pixels) +
                                    static_cast<std::ptrdiff_t>(row) * picture.pitch),
          static_cast<std::size_t>(picture.w)};
}

Rows shown_rows(const SDL_Surface& picture) {
  Rows rows{0, picture.h};
  if (picture.format->BytesPerPixel != sizeof(Uint32)) return rows;
  while (rows.first < rows.end && is_clear(picture, rows.first)) ++rows.first;
  while (rows.end > rows.first && is_clear(picture, rows.end - 1)) --rows.end;
  // Shown rows 20 to 29 of 100 give {19, 31}; a wholly clear picture of 100 rows gives {99, 100},
  // so one row is left to copy.
  return {std::max(0, rows.first - 1), std::min(picture.h, rows.end + 1)};
}

Surface copy_rows(SDL_Surface& picture, Rows rows) {
  Surface copy(needed_to("copy a picture", SDL_CreateRGBSurfaceWithFormat(0, picture.w, rows.end - rows.first,
                                                                          32, picture.format->format)));
  SDL_Rect part{0, rows.first, picture.w, rows.end - rows.first};
  // Otherwise the blit could blend by alpha instead of copying it unchanged. The mode stays set on
  // the source.
  SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&picture, &part, copy.get(), nullptr);
  return copy;
}

}  // namespace zorvel
