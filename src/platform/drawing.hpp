#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/sdl.hpp"
#include "world/geometry.hpp"

namespace zorvel {

/// An SVG file as tools/art writes it: a header, the gradients, and one line for each layer.
class Drawing {
 public:
  /// Throws FileError if the file is missing or damaged.
  explicit Drawing(const std::filesystem::path& file);

  bool has(std::string_view layer) const { return layers_.contains(layer); }
  /// Throws FileError if the layer is not there.
  void require(std::string_view layer) const;

  /// The `part` of one layer, at about `density` pixels to a unit along each axis. Any thread may call it.
  Surface rasterise(std::string_view layer, const Box& part, Vec density) const;

 private:
  std::filesystem::path file_;
  std::string gradients_;
  std::map<std::string, std::string, std::less<>> layers_;
};

/// The `part` of some SVG shapes. It fills a whole number of pixels exactly, so that tiles meet
/// without a faint edge. Null on failure.
Surface rasterise(std::string_view shapes, const Box& part, Vec density);

constexpr Box box_of(Size size) { return {0, 0, size.width, size.height}; }

/// The pixels of a row of a picture of 32 bits.
std::span<Uint32> row_of(const SDL_Surface& picture, int row);

/// Rows of a picture, from `first` up to `end`.
struct Rows {
  int first = 0;
  int end = 0;

  bool operator==(const Rows&) const = default;
};

/// The rows that show anything, and a clear row on either side where there is one: the edge of a
/// texture is blended with the row beyond it. All rows of a picture that is not of 32 bits.
Rows shown_rows(const SDL_Surface& picture);

/// A picture of those rows alone.
Surface copy_rows(SDL_Surface& picture, Rows rows);

}  // namespace zorvel
