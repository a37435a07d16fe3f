#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/drawing.hpp"
#include "world/room.hpp"

namespace zorvel {

/// The sprites as textures, at the resolution that they are shown in.
///
/// What a room places is made when it starts. What only rules bring on, such as the next form, is made
/// one image at a time as its animation gets there, which takes a small part of a frame.
class SpriteStore {
 public:
  struct Layers {
    SDL_Texture* image = nullptr;
    SDL_Texture* trim = nullptr;  ///< Never tinted. Most sprites have none.
  };

  /// Reads every sprite that can be seen, so that a damaged one is told now and not in mid-jump.
  SpriteStore(Canvas& canvas, const std::filesystem::path& folder);

  /// Drops all textures, and makes those of a room at the canvas's present scale.
  void prepare(const Room& room);

  /// `scale` is the instance's.
  Layers layers(Sprite sprite, int image, Vec scale);

  /// Drops what was not prepared and has not been shown for a while. To be called once a frame.
  void tidy();

 private:
  struct Sheet {
    std::vector<Texture> images;
    Texture trim;
    int frames_unused = 0;
    bool stays = false;
  };
  /// A sprite, and the size that its textures are made at in quarters of its look's, along each axis.
  struct Key {
    Sprite sprite;
    int quarters_wide;
    int quarters_high;

    auto operator<=>(const Key&) const = default;
  };

  static Key key_of(Sprite sprite, Vec scale);
  Layers fill(const Key& key, int image);

  Canvas& canvas_;
  std::map<Sprite, Drawing> drawings_;
  std::map<Key, Sheet> sheets_;
};

}  // namespace zorvel
