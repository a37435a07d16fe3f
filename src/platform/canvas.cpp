#include "platform/canvas.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/gl_driver.hpp"

namespace zorvel {
namespace {

constexpr double frame_corner = 24;

/// In output pixels. SDL's software renderer can crash on much larger triangles once the view turns.
/// Upright it copies rectangles whole, and pieces would leave it seams.
constexpr double largest_turned_piece = 256;

/// Half a pixel, and a little: an edge that lies just between two pixels must fall the same way for
/// both its neighbours, whatever their rounding errors.
constexpr double rounding = 0.5 + 1.0 / 1024 / 3;

/// However much a renderer allows, a texture of more would cost over 64 megabytes. The largest that the
/// game itself makes, the advert on a screen of 4K, has half as many.
constexpr double most_texture_pixels = 4096.0 * 4096;
/// For a renderer that tells no limit of its own.
constexpr int largest_side_untold = 16384;

/// A renderer keeps every draw until the picture is shown. A room of many figures in view would have it hold
/// gigabytes; a batch of this many holds a few megabytes, and is large enough that what each batch costs the
/// driver stays small beside its draws.
constexpr int draws_per_batch = 4096;
/// Of the output, that a batch may cover. A driver that fills pixels in software takes a fraction of a second
/// for this many, which is how long a request to close may wait, however large the figures are.
constexpr double pixels_per_batch = 64e6;

/// A place that reaches beyond sight by more than this share of the sight's size is cut, so that no size that
/// a room can give comes to the renderer. A nearer cut might shift a picture by a fraction of a pixel.
constexpr double uncut_reach = 1;

int largest_side_of(SDL_Renderer& renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(&renderer, &info) != 0) fail_to("ask the renderer what it can do");
  const int largest = std::min(info.max_texture_width, info.max_texture_height);
  return largest > 0 ? largest : largest_side_untold;
}

/// The same picture in a smaller surface: `share` of each side. SDL stretches nothing of more than 65535
/// pixels a side, but nothing that the game makes comes near that.
Surface shrunk(SDL_Surface& surface, double share) {
  const Surface source(
      needed_to("shrink a picture", SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_ARGB8888, 0)));
  const auto side = [&](int pixels) { return std::max(1, static_cast<int>(pixels * share)); };
  Surface smaller(needed_to(
      "shrink a picture",
      SDL_CreateRGBSurfaceWithFormat(0, side(surface.w), side(surface.h), 32, SDL_PIXELFORMAT_ARGB8888)));
  if (SDL_SoftStretchLinear(source.get(), nullptr, smaller.get(), nullptr) != 0) fail_to("shrink a picture");
  return smaller;
}

/// Cuts the place to `least` and `most` along one axis, and the part of the texture in the same shares.
void cut(Box& place, Box& part, double Box::*near, double Box::*far, double least, double most) {
  const Box whole = place;
  const double share = (part.*far - part.*near) / (whole.*far - whole.*near);
  place.*near = std::max(whole.*near, least);
  place.*far = std::min(whole.*far, most);
  part.*far = part.*near + (place.*far - whole.*near) * share;
  part.*near += (place.*near - whole.*near) * share;
}

/// Where a frame is cut along one axis.
std::array<double, 4> cuts(double start, double end, double corner) {
  const double kept = std::min(corner, (end - start) / 2);
  return {start, start + kept, end - kept, end};
}

/// The near edge of the first cell that reaches into sight.
double first_cell(double start, double sight, double cell) {
  return start + std::max(0.0, std::floor((sight - start) / cell)) * cell;
}

}  // namespace

SDL_Color to_sdl(Colour colour, double alpha) {
  return {static_cast<Uint8>(colour), static_cast<Uint8>(colour >> 8U), static_cast<Uint8>(colour >> 16U),
          static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255))};
}

Canvas::Canvas(SDL_Renderer& renderer) : renderer_(renderer), largest_side_(largest_side_of(renderer)) {
  SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
  gl_ = GlDriver::of(renderer_);
  begin();
}

Canvas::~Canvas() = default;

void Canvas::begin() {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  output_ = {static_cast<double>(width), static_cast<double>(height)};
  letterbox_ = Letterbox(output_);
  const Box frame = letterbox_.frame();
  centre_ = {std::floor(frame.centre().x), std::floor(frame.centre().y)};

  SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(&renderer_);
  const SDL_Rect clip{static_cast<int>(frame.left), static_cast<int>(frame.top),
                      static_cast<int>(frame.size().width), static_cast<int>(frame.size().height)};
  SDL_RenderSetClipRect(&renderer_, &clip);
  turn(0);
  draws_in_batch_ = 0;
  pixels_in_batch_ = 0;
  given_up_ = false;
}

void Canvas::turn(double degrees) {
  turn_ = Turn(degrees);
  in_sight_ = turn_.in_sight();
}

double Canvas::share_kept(Size pixels) const {
  return std::min({1.0, largest_side_ / pixels.width, largest_side_ / pixels.height,
                   std::sqrt(most_texture_pixels / (pixels.width * pixels.height))});
}

double Canvas::share_shown(Size pixels) const {
  return std::min(share_kept(pixels),
                  std::sqrt(output_.width * output_.height / (pixels.width * pixels.height)));
}

Texture Canvas::upload(SDL_Surface& surface) {
  const double share = share_kept({static_cast<double>(surface.w), static_cast<double>(surface.h)});
  const Surface smaller = share < 1 ? shrunk(surface, share) : nullptr;
  Texture texture(needed_to("make a texture",
                            SDL_CreateTextureFromSurface(&renderer_, smaller ? smaller.get() : &surface)));
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

/// Snapping comes before the turn, so neighbours share their corners at any angle.
SDL_FPoint Canvas::to_output(Vec place, bool snaps) const {
  Vec way = (place - view_centre) * scale();
  if (snaps) way = {std::floor(way.x + rounding), std::floor(way.y + rounding)};
  const Vec point = centre_ + turn_.apply(way);
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

void Canvas::draw(SDL_Texture* texture, const Box& place, const Paint& paint, const Box& part) {
  if (given_up_ || !place.overlaps(in_sight_)) return;
  const Size sight = in_sight_.size();
  const Box reach = Box::around(in_sight_.centre(),
                                {sight.width * (1 + 2 * uncut_reach), sight.height * (1 + 2 * uncut_reach)});
  if (place.left < reach.left || place.top < reach.top || place.right > reach.right ||
      place.bottom > reach.bottom) {
    Box near_place = place;
    Box near_part = part;
    cut(near_place, near_part, &Box::left, &Box::right, reach.left, reach.right);
    cut(near_place, near_part, &Box::top, &Box::bottom, reach.top, reach.bottom);
    return draw(texture, near_place, paint, near_part);
  }
  const Size size = place.size();
  if (!turn_.is_upright() && std::max(size.width, size.height) * scale() > largest_turned_piece) {
    // Halves share their cut exactly, so no seam shows.
    const bool across = size.width >= size.height;
    double Box::*const near = across ? &Box::left : &Box::top;
    double Box::*const far = across ? &Box::right : &Box::bottom;
    Box halves[] = {place, place};
    Box parts[] = {part, part};
    halves[0].*far = halves[1].*near = (place.*near + place.*far) / 2;
    parts[0].*far = parts[1].*near = (part.*near + part.*far) / 2;
    for (std::size_t half = 0; half < 2; ++half) draw(texture, halves[half], paint, parts[half]);
    return;
  }
  const SDL_Color tint = to_sdl(paint.tint, paint.alpha);
  const auto corner = [&](double Box::*x, double Box::*y) {
    return SDL_Vertex{to_output({place.*x, place.*y}, paint.snaps),
                      tint,
                      {static_cast<float>(part.*x), static_cast<float>(part.*y)}};
  };
  const SDL_Vertex corners[] = {corner(&Box::left, &Box::top), corner(&Box::right, &Box::top),
                                corner(&Box::right, &Box::bottom), corner(&Box::left, &Box::bottom)};
  constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(&renderer_, texture, corners, std::size(corners), triangles, std::size(triangles));
  const double width = std::min(place.right, in_sight_.right) - std::max(place.left, in_sight_.left);
  const double height = std::min(place.bottom, in_sight_.bottom) - std::max(place.top, in_sight_.top);
  drew(width * height * scale() * scale());
}

void Canvas::drew(double pixels) {
  pixels_in_batch_ += pixels;
  if (++draws_in_batch_ < draws_per_batch && pixels_in_batch_ < pixels_per_batch) return;
  draws_in_batch_ = 0;
  pixels_in_batch_ = 0;
  SDL_RenderFlush(&renderer_);
  if (gl_) gl_->take_batch(give_up_when_);
  ask_whether_to_give_up();
}

void Canvas::draw_tiled(SDL_Texture* texture, const Box& place, Size cell, const Paint& paint) {
  const Vec first{first_cell(place.left, in_sight_.left, cell.width),
                  first_cell(place.top, in_sight_.top, cell.height)};
  const Vec end{std::min(place.right, in_sight_.right), std::min(place.bottom, in_sight_.bottom)};
  for (Vec at = first; at.y < end.y; at.y += cell.height) {
    for (at.x = first.x; at.x < end.x; at.x += cell.width) {
      const Vec cut{std::min(cell.width, place.right - at.x), std::min(cell.height, place.bottom - at.y)};
      draw(texture, {at.x, at.y, at.x + cut.x, at.y + cut.y}, paint,
           {0, 0, cut.x / cell.width, cut.y / cell.height});
    }
  }
}

void Canvas::draw_framed(SDL_Texture* texture, const Box& place, Size size, const Paint& paint) {
  const auto x = cuts(place.left, place.right, frame_corner);
  const auto y = cuts(place.top, place.bottom, frame_corner);
  const auto u = cuts(0, 1, frame_corner / size.width);
  const auto v = cuts(0, 1, frame_corner / size.height);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      draw(texture, {x[column], y[row], x[column + 1], y[row + 1]}, paint,
           {u[column], v[row], u[column + 1], v[row + 1]});
    }
  }
}

}  // namespace zorvel
