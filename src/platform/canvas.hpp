#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/sdl.hpp"
#include "platform/viewport.hpp"
#include "world/colours.hpp"

namespace zorvel {

/// The colour of outlines in all the art.
inline constexpr Colour ink = rgb(0x17, 0x12, 0x2b);

inline constexpr Box whole_view = Box::around(view_centre, view_size);
inline constexpr Box whole_texture{0, 0, 1, 1};

/// What the stores have not drawn for this long they drop, and make again if it comes back.
inline constexpr int frames_kept_unused = 3 * frames_per_second;

/// How a texture is laid on.
struct Paint {
  Colour tint = colour::white;
  double alpha = 1;
  /// Puts the edges on whole pixels, which keeps a picture sharp and leaves no seam between
  /// neighbours. What creeps along slowly looks better without.
  bool snaps = true;
};

SDL_Color to_sdl(Colour colour, double alpha = 1);

class GlDriver;

/// Lays textures on the letterboxed, turned view. Places are in room coordinates.
class Canvas {
 public:
  /// The renderer must outlive the Canvas and every texture that it makes.
  explicit Canvas(SDL_Renderer& renderer);
  ~Canvas();

  /// Clears the output, and fits the view into the size that it has now.
  void begin();
  /// Is asked between batches of draws, and while the driver is waited for. Once it says so, the rest of the
  /// picture is given up: nothing is drawn until the next begin().
  void give_up_when(std::function<bool()> asked) { give_up_when_ = std::move(asked); }
  bool has_given_up() const { return given_up_; }
  /// Asks at once, as after work of another kind than drawing, such as laying a text.
  void ask_whether_to_give_up() { given_up_ = given_up_ || (give_up_when_ && give_up_when_()); }
  void turn(double degrees);

  double scale() const { return letterbox_.scale(); }
  const Box& in_sight() const { return in_sight_; }

  /// The share of each side that a texture of `pixels` keeps: 1 if the renderer can hold it and it costs
  /// no more than is sane, else less, and it is drawn larger by stretching.
  double share_kept(Size pixels) const;
  /// The same, and no more pixels than the output has: all of a texture that is drawn larger than the
  /// output never shows at once, so it may as well be stretched.
  double share_shown(Size pixels) const;
  /// Shrinks the surface first if need be, so that the renderer never refuses it for its size.
  Texture upload(SDL_Surface& surface);

  /// `part` is in shares of the texture's size. Without a texture the place is filled with the tint.
  void draw(SDL_Texture* texture, const Box& place, const Paint& paint = {}, const Box& part = whole_texture);
  /// Repeats the texture from the place's top-left corner, as far as it is in sight.
  void draw_tiled(SDL_Texture* texture, const Box& place, Size cell, const Paint& paint);
  /// Stretches all of a picture of `size` but its corners.
  void draw_framed(SDL_Texture* texture, const Box& place, Size size, const Paint& paint);

 private:
  SDL_FPoint to_output(Vec place, bool snaps) const;
  /// Counts a draw of so many output pixels, and hands the batch on once it is full.
  void drew(double pixels);

  SDL_Renderer& renderer_;
  /// Of the GL context that the renderer draws with, if it draws with one.
  std::unique_ptr<GlDriver> gl_;
  std::function<bool()> give_up_when_;
  bool given_up_ = false;
  int draws_in_batch_ = 0;
  double pixels_in_batch_ = 0;
  double largest_side_;  ///< Of a texture, in pixels.
  Size output_;          ///< In pixels.
  Letterbox letterbox_{view_size};
  Vec centre_;  ///< Of the view, in whole output pixels.
  Turn turn_;
  Box in_sight_ = whole_view;
};

}  // namespace zorvel
