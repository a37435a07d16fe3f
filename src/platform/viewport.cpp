#include "platform/viewport.hpp"

namespace zorvel {

Letterbox::Letterbox(Size window)
    : scale_(std::min(std::max(window.width, 1.0) / view_size.width,
                      std::max(window.height, 1.0) / view_size.height)),
      corner_{std::round((window.width - view_size.width * scale_) / 2),
              std::round((window.height - view_size.height * scale_) / 2)} {}

Box Letterbox::frame() const {
  return {corner_.x, corner_.y, corner_.x + std::round(view_size.width * scale_),
          corner_.y + std::round(view_size.height * scale_)};
}

Vec Turn::to_room(Vec in_view) const {
  const Vec way = in_view - view_centre;
  return view_centre + Vec{way.x * x_axis_.x + way.y * x_axis_.y, way.y * x_axis_.x - way.x * x_axis_.y};
}

Box Turn::in_sight() const {
  const double cosine = std::abs(x_axis_.x);
  const double sine = std::abs(x_axis_.y);
  return Box::around(view_centre, {view_size.width * cosine + view_size.height * sine,
                                   view_size.width * sine + view_size.height * cosine});
}

}  // namespace zorvel
