#include "platform/painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/dialog.hpp"
#include "platform/lips.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

constexpr Colour gold = rgb(0xff, 0xcf, 0x3f);
constexpr Colour aqua = rgb(0x3f, 0xe0, 0xf0);

/// Of the letters on buttons and boards.
constexpr double label_size = 34;

/// What sets the look of some kinds apart from their sprite's.
struct Manner {
  KindSet kinds;
  Colour dye = colour::white;  ///< For kinds that share light sprites.
  Kind only_with = no_kind;
  double fades_over = 0;  ///< Pixels from where it began.
  bool lights_up = false;
  double haze = 0;  ///< How much of the backdrop shows through it.
};

constexpr Manner manners[] = {
    {.kinds = {O_WAVE, O_MINI_WAVE}, .dye = gold},
    {.kinds = {O_ANTIWAVE, O_MINI_ANTIWAVE}, .dye = aqua},
    {.kinds = {O_EYES_TOUCH_ABAJO, O_EYES_TOUCH_ARRIBA}, .only_with = O_EYES},
    {.kinds = trails, .fades_over = 280},
    {.kinds = KindSet{object288, object291} | range(object303, O_BOTON_SALA), .lights_up = true},
    // Props stand where the player runs. Taking on the backdrop's colour sets them back, so that only
    // what stops or kills is drawn solid.
    {.kinds = decorations, .haze = 0.5},
};

const Manner& manner_of(Kind kind) {
  static constexpr Manner plain{};
  const auto* found =
      std::ranges::find_if(manners, [&](const Manner& each) { return each.kinds.contains(kind); });
  return found == std::end(manners) ? plain : *found;
}

/// The strips with a lip, and how they look without it.
struct Lipped {
  Kind strip;
  Lip lip;
  Kind plain;
};

constexpr Lipped lipped[] = {{O_PISO_01, Lip::top, O_PISO_02}, {O_PISO_03, Lip::bottom, O_PISO_02}};
constexpr KindSet strips = range(O_PISO_01, O_PISO_04);

/// From 1 where it began, down to 0.
double freshness(const Figure& figure, Vec place, double fades_over) {
  if (fades_over == 0) return 1;
  return figure.birthplace ? 1 - (place - *figure.birthplace).length() / fades_over : 0;
}

Box picture_box(Sprite sprite, Vec centre, Vec scale) {
  const Size size = look_of(sprite).size;
  return Box::around(centre, {size.width * scale.x, size.height * scale.y});
}

Depth depth_of(const Figure* figure) { return look_of(figure->sprite).depth; }

bool is_cut(const Event& event) {
  return std::holds_alternative<event::RoomStarted>(event) || std::holds_alternative<event::Loaded>(event);
}

constexpr std::string_view advert_layer = "image-0";

/// Between the view's edge and what sits in its corners.
constexpr double corner_gap = 12;

/// How far, in degrees, the view turns before the practice keys have faded away.
constexpr double tilt_that_hides_keys = 15;

}  // namespace

Painter::Painter(SDL_Renderer& renderer, const std::filesystem::path& assets)
    : canvas_(renderer),
      sprites_(canvas_, assets / "sprites"),
      backgrounds_(canvas_, assets / "backgrounds"),
      lettering_(canvas_),
      particles_(canvas_),
      advert_drawing_(assets / "screens/advert.svg") {
  advert_drawing_.require(advert_layer);
}

void Painter::watch(const World& world) {
  const std::span<const Event> events = world.events();
  for (const Event& event : events) {
    if (const auto* effect = std::get_if<event::ShowEffect>(&event)) particles_.add(*effect);
    if (is_cut(event)) particles_.clear();
  }
  const auto last_cut = std::find_if(events.rbegin(), events.rend(), is_cut);
  const bool starts_room = last_cut != events.rend() && std::holds_alternative<event::RoomStarted>(*last_cut);
  const bool cut = std::exchange(holds_last_picture_, starts_room) || last_cut != events.rend();
  if (holds_last_picture_) return;

  if (room_ != &world.room()) {
    room_ = &world.room();
    prepare();
  }
  snapshot_ = cut ? Snapshot(world) : Snapshot(world, snapshot_);
  back_to_front_.clear();
  for (const Figure& figure : snapshot_.figures) back_to_front_.push_back(&figure);
  std::ranges::stable_sort(back_to_front_, {}, depth_of);
  cover_lips();

  particles_.advance();
  sprites_.tidy();
  lettering_.tidy();
  if (cut) {
    backgrounds_.cut_to(snapshot_.background);
  } else {
    backgrounds_.advance(snapshot_.background);
  }
}

void Painter::cover_lips() {
  covers_.clear();
  std::vector<Strip> laid;
  std::vector<const Figure*> figures;
  for (const Figure& figure : snapshot_.figures) {
    if (!strips.contains(figure.kind)) continue;
    const auto* lip = std::ranges::find(lipped, figure.kind, &Lipped::strip);
    laid.push_back({picture_box(figure.sprite, figure.place.to, figure.scale),
                    lip == std::end(lipped) ? Lip::none : lip->lip});
    figures.push_back(&figure);
  }
  for (const LipCover& cover : lip_covers(laid)) {
    const Figure& beneath = *figures[cover.beneath];
    const double centre = beneath.place.to.x;
    covers_.push_back({beneath.id,
                       {cover.across.left - centre, cover.across.right - centre},
                       std::ranges::find(lipped, beneath.kind, &Lipped::strip)->plain});
  }
}

void Painter::prepare() {
  prepared_scale_ = canvas_.scale();
  backgrounds_.prepare(*room_);
  sprites_.prepare(*room_);
  lettering_.forget();
  advert_.reset();
}

void Painter::draw(double progress, Vec pointer) {
  canvas_.begin();
  if (!room_) return;
  if (canvas_.scale() != prepared_scale_) prepare();
  const double angle = snapshot_.view_angle.at(progress);
  const Vec pointer_in_room = Turn(angle).to_room(pointer);
  canvas_.turn(angle);
  backgrounds_.draw(snapshot_.scrolled.at(progress));

  // Effects "below" go under all that takes part in play, but not under the walls behind it.
  const auto play = std::ranges::lower_bound(back_to_front_, Depth::trail, {}, depth_of);
  // Once the picture is given up, the figures that are left would only be looked at for nothing.
  const auto draw_each = [&](auto first, auto last) {
    for (; first != last && !canvas_.has_given_up(); ++first) draw_figure(**first, progress, pointer_in_room);
  };
  draw_each(back_to_front_.begin(), play);
  particles_.draw(Layer::below, progress);
  draw_each(play, back_to_front_.end());
  particles_.draw(Layer::above, progress);
  canvas_.turn(0);
}

void Painter::draw_figure(const Figure& figure, double progress, Vec pointer) {
  const Vec centre = figure.place.at(progress);
  const Box place = picture_box(figure.sprite, centre, figure.scale);
  if (!place.overlaps(canvas_.in_sight())) return;
  const Manner& manner = manner_of(figure.kind);
  if (manner.only_with != no_kind && !snapshot_.kinds.contains(manner.only_with)) return;
  const double fresh = freshness(figure, centre, manner.fades_over);
  if (fresh <= 0) return;

  const Paint paint{.tint = figure.tint == colour::white ? manner.dye : figure.tint,
                    .alpha = figure.alpha * fresh * (1 - manner.haze)};
  draw_sprite(figure.sprite, figure.image, centre, figure.scale * (0.4 + 0.6 * fresh), paint);
  for (auto cover = std::ranges::lower_bound(covers_, figure.id, {}, &Cover::id);
       cover != covers_.end() && cover->id == figure.id; ++cover) {
    const Sprite plain = sprite_of(cover->plain);
    const Vec scale{cover->across.width() / look_of(plain).size.width, figure.scale.y};
    draw_sprite(plain, 0, centre + Vec{(cover->across.left + cover->across.right) / 2, 0}, scale, paint);
  }
  if (manner.lights_up && place.contains(pointer)) {
    SDL_Texture* face = sprites_.layers(figure.sprite, figure.image, figure.scale).image;
    SDL_SetTextureBlendMode(face, SDL_BLENDMODE_ADD);
    canvas_.draw_framed(face, place, look_of(figure.sprite).size, {.alpha = 0.4});
    SDL_SetTextureBlendMode(face, SDL_BLENDMODE_BLEND);
  }
  draw_label(figure.label, place, paint.alpha);
}

void Painter::draw_sprite(Sprite sprite, int image, Vec centre, Vec scale, const Paint& paint) {
  const Look& look = look_of(sprite);
  const Box place = picture_box(sprite, centre, scale);
  const auto lay = [&](SDL_Texture* texture, const Paint& coat) {
    switch (look.fill) {
      case Fill::stretch:
        return canvas_.draw(texture, place, coat);
      case Fill::repeat:
        return canvas_.draw_tiled(texture, place, look.size, coat);
      case Fill::frame:
        return canvas_.draw_framed(texture, place, look.size, coat);
    }
  };
  const SpriteStore::Layers layers = sprites_.layers(sprite, image, scale);
  lay(layers.image, paint);
  if (layers.trim) lay(layers.trim, {.alpha = paint.alpha});
}

void Painter::draw_label(std::string_view text, const Box& place, double alpha) {
  // Buttons and boards have a lip along the bottom, so their face lies a little high.
  const Box face{place.left + 18, place.top + 10, place.right - 18, place.bottom - 15};
  lettering_.write(text, face, label_size, {.alpha = alpha});
}

void Painter::dim() { canvas_.draw(nullptr, whole_view, {.tint = ink, .alpha = 0.65}); }

/// The signs' panel, which lets the room show through; twice over it hardly does, and any backdrop
/// leaves the letters legible.
void Painter::draw_panel(const Box& place, double alpha) {
  const Sprite panel = sprite_of(O_VACIO_30);
  const Size size = look_of(panel).size;
  const Vec scale{place.size().width / size.width, place.size().height / size.height};
  for (int coat = 0; coat < 2; ++coat) draw_sprite(panel, 0, place.centre(), scale, {.alpha = alpha});
}

/// Low in the middle, under the floor line: the lower corners hold the eyes' buttons, which the keys
/// must not hide. A turned view brings the level in from another side, so the keys make way until it
/// is upright again.
void Painter::draw_practice_keys() {
  const double tilt = std::abs(std::remainder(snapshot_.view_angle.to, 360));
  const double alpha = std::clamp(1 - tilt / tilt_that_hides_keys, 0.0, 1.0);
  if (alpha == 0) return;
  const Box place{(view_size.width - 420) / 2, view_size.height - corner_gap - 74,
                  (view_size.width + 420) / 2, view_size.height - corner_gap};
  draw_panel(place, alpha);
  lettering_.write("Practice", {place.left, place.top + 6, place.right, place.top + 36}, 26,
                   {.alpha = alpha});
  lettering_.write("Delete or Backspace: start the game again    Ctrl: quit",
                   {place.left + 14, place.top + 38, place.right - 14, place.bottom - 8}, 17,
                   {.alpha = alpha});
}

void Painter::draw_message(std::string_view text) {
  dim();
  draw_panel(Box::around(view_centre, {768, 264}));
  lettering_.write(text, Box::around(view_centre - Vec{0, 44}, {680, 110}), 46);
  draw_sprite(sprite_of(object288), 0, message_ok.centre(), {1, 1});
  draw_label("OK", message_ok);
}

void Painter::draw_advert() {
  if (!advert_) {
    advert_ = canvas_.upload(
        *advert_drawing_.rasterise(advert_layer, box_of(view_size), {canvas_.scale(), canvas_.scale()}));
  }
  canvas_.draw(advert_.get(), whole_view);
  lettering_.write("Click or press a key", {1000, 676, 1270, 712}, 22);
}

/// The window pauses while it is minimised or another has the focus, and so plays on once it is back.
void Painter::draw_pause() {
  dim();
  draw_panel(Box::around(view_centre, {600, 220}));
  lettering_.write("Paused", Box::around(view_centre - Vec{0, 28}, {520, 100}), 72);
  lettering_.write("Come back to this window to play on", Box::around(view_centre + Vec{0, 56}, {520, 40}),
                   26);
}

/// Up on the left, where the level has passed the player by.
void Painter::draw_notice(std::string_view text, double alpha) {
  const Box place{corner_gap, corner_gap, corner_gap + 620, corner_gap + 52};
  draw_panel(place, alpha);
  lettering_.write(text, {place.left + 16, place.top + 8, place.right - 16, place.bottom - 8}, 24,
                   {.alpha = alpha});
}

}  // namespace zorvel
