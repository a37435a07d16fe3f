#pragma once

#include <filesystem>
#include <string_view>

#include "platform/backgrounds.hpp"
#include "platform/canvas.hpp"
#include "platform/lettering.hpp"
#include "platform/particles.hpp"
#include "platform/snapshot.hpp"
#include "platform/sprite_store.hpp"

namespace zorvel {

/// Draws the game with any SDL renderer, a window's or one that fills a surface. It never presents.
class Painter {
 public:
  /// The renderer must outlive the Painter. Throws FileError if a picture is missing or damaged.
  Painter(SDL_Renderer& renderer, const std::filesystem::path& assets);

  /// Takes in the world as a frame, or the game's start, has left it. Its rooms must outlive the Painter.
  /// A room that has just started is shown only after its first frame: that frame's step is what
  /// gives some pieces their colours, and they must never be seen without them.
  void watch(const World& world);

  /// The room, `progress` (0 to 1) of the way through the frame last watched. Buttons light up under
  /// the `pointer`, which is in view coordinates.
  void draw(double progress, Vec pointer);
  /// Asked now and then while a picture is drawn. Once it says so, the rest of the picture is given up.
  void give_up_when(std::function<bool()> asked) { canvas_.give_up_when(std::move(asked)); }
  /// Whether the picture since draw() began is unfinished.
  bool has_given_up() const { return canvas_.has_given_up(); }

  // These go over the room.
  /// What the keys do in a practice room, which otherwise looks just like its level.
  void draw_practice_keys();
  void draw_message(std::string_view text);
  void draw_advert();
  void draw_pause();
  /// A line in a corner, that leaves play undisturbed. `alpha` fades it.
  void draw_notice(std::string_view text, double alpha);

 private:
  void prepare();
  void draw_figure(const Figure& figure, double progress, Vec pointer);
  void cover_lips();
  void draw_sprite(Sprite sprite, int image, Vec centre, Vec scale, const Paint& paint = {});
  void draw_label(std::string_view text, const Box& place, double alpha = 1);
  void dim();
  void draw_panel(const Box& place, double alpha = 1);

  Canvas canvas_;
  SpriteStore sprites_;
  Backgrounds backgrounds_;
  Lettering lettering_;
  Particles particles_;
  Drawing advert_drawing_;
  Texture advert_;

  const Room* room_ = nullptr;
  double prepared_scale_ = 0;
  Snapshot snapshot_;
  bool holds_last_picture_ = false;  ///< Over a room that has not yet run a frame.
  std::vector<const Figure*> back_to_front_;

  /// Where one strip of floor lies on the lip of another, which is drawn there without it.
  struct Cover {
    std::uint32_t id = 0;  ///< Of the strip beneath.
    Span across;           ///< From its centre.
    Kind plain = no_kind;
  };
  std::vector<Cover> covers_;  ///< By id.
};

}  // namespace zorvel
