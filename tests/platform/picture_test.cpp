#include <malloc.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>

#include "files/paths.hpp"
#include "platform/dialog.hpp"
#include "platform/painter.hpp"
#include "support/scene.hpp"
#include "support/scratch.hpp"

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own heap, which glibc's numbers leave out. Not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();  // NOLINT(bugprone-reserved-identifier)
#endif

namespace zorvel {
namespace {

const std::filesystem::path assets = data_root() / "assets";

std::span<const Uint32> pixels_of(const SDL_Surface& surface) {
  return {static_cast<const Uint32*>(surface.pixels), static_cast<std::size_t>(surface.w * surface.h)};
}

/// Runs a frame, and gives its snapshot.
Snapshot after_frame(Scene& scene, const Snapshot& before) { return {scene.run().world(), before}; }

TEST(Snapshot, BlendsByIdWhileOthersComeAndGo) {
  Scene scene;
  scene.place(O_VACIO_27, {100, 100}).place(O_PISO_01, {900, 600});
  const Snapshot start(scene.world());
  scene.place(O_PISO_02, {500, 600}).world().remove(scene.the(O_VACIO_27));
  const Snapshot next = after_frame(scene, start);
  ASSERT_EQ(next.figures.size(), 2U);
  EXPECT_EQ(next.figures[0].place.at(0.2), (Vec{897, 600}));
  EXPECT_EQ(next.figures[1].place.at(0.2), (Vec{497, 600}));
}

TEST(Snapshot, ATeleportAndAQuarterTurnComeAtOnceButASpinIsBlended) {
  Scene scene;
  const Snapshot start(scene.place(O_PISO_01, {900, 600}).world());
  scene.world().move_to(scene.the(O_PISO_01), {900, 400});
  scene.world().set_view_angle(90);
  const Snapshot jumped = after_frame(scene, start);
  EXPECT_EQ(jumped.figures[0].place.at(0), (Vec{885, 400}));
  EXPECT_EQ(jumped.view_angle.at(0), 90);
  scene.world().set_view_angle(91);
  EXPECT_EQ(after_frame(scene, jumped).view_angle.at(0.5), 90.5);
}

TEST(Snapshot, TheBackgroundScrollsWithTheLevelUntilADeath) {
  Scene scene;
  scene.lay_floor(100, O_BLOQUE_01).pin(O_V_01, {600, 100});
  const Snapshot moving = after_frame(scene, Snapshot(scene.world()));
  EXPECT_EQ(moving.scrolled.to, 15);
  EXPECT_EQ(after_frame(scene.place(O_MUERTE, {0, 0}), moving).scrolled.to, 15);
}

TEST(Drawing, EverySpriteLoadsAndShowsSomething) {
  for (const Sprite sprite : all_sprites()) {
    const Look& look = look_of(sprite);
    const Drawing drawing(assets / "sprites" / (std::string(name_of(sprite)) + ".svg"));
    bool shows = drawing.has("trim");
    // The last images first, for they are the ones that a viewer hides.
    for (int image = look.images - 1; image >= std::min(1, look.images - 1); --image) {
      const Surface picture =
          drawing.rasterise("image-" + std::to_string(image), box_of(look.size), {0.2, 0.2});
      shows |= std::ranges::any_of(pixels_of(*picture),
                                   [&](Uint32 pixel) { return pixel & picture->format->Amask; });
    }
    // The two placeholders wait unseen for a trigger to give them a picture.
    const bool waits = sprite == sprite_of(O_ANIMATE_CLOSE) || sprite == sprite_of(O_MAGIC_GENERATE);
    EXPECT_TRUE(shows || waits) << name_of(sprite);
  }
}

TEST(Drawing, AFileCutShortAnywhereIsRefusedByName) {
  const Scratch scratch;
  const std::string whole = read_file(assets / "sprites/S_PISO_01.svg");
  for (std::size_t length = 0; length + 1 < whole.size(); length += 7) {
    const std::filesystem::path file = scratch.write("cut.svg", whole.substr(0, length));
    EXPECT_THAT(error_from<FileError>([&] { return Drawing(file); }), testing::HasSubstr("cut.svg"))
        << length;
  }
}

TEST(Drawing, APictureIsCutToTheRowsThatShowWithAClearRowAround) {
  const struct {
    int top;
    int bottom;
    Rows kept;
  } cases[] = {
      {10, 20, {9, 21}}, {0, 5, {0, 6}}, {95, 100, {94, 100}}, {0, 100, {0, 100}}, {40, 40, {99, 100}},
  };
  for (const auto& [top, bottom, kept] : cases) {
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 8, 100, 32, SDL_PIXELFORMAT_ARGB8888));
    const SDL_Rect shown{3, top, 1, bottom - top};
    SDL_FillRect(picture.get(), &shown, 0x80ffffff);
    ASSERT_EQ(shown_rows(*picture), kept) << top << ' ' << bottom;

    const Surface copy = copy_rows(*picture, kept);
    ASSERT_EQ(copy->h, kept.end - kept.first);
    for (int row = 0; row < copy->h; ++row) {
      const bool shows = kept.first + row >= top && kept.first + row < bottom;
      EXPECT_EQ(pixels_of(*copy)[static_cast<std::size_t>(row * 8 + 3)], shows ? 0x80ffffffU : 0U) << row;
    }
  }
}

/// A renderer that fills a surface.
struct Offscreen {
  Offscreen(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}

  std::vector<Uint32> pixels() const {
    SDL_RenderFlush(renderer.get());
    return {pixels_of(*surface).begin(), pixels_of(*surface).end()};
  }

  Surface surface;
  Renderer renderer;
};

TEST(Canvas, AVeryLongFloorHasNoSeamsAtAnOddSizeOrAngle) {
  const Offscreen screen(448, 252);
  Canvas canvas(*screen.renderer);
  const Size cell{60, 30};
  const Texture tile = canvas.upload(*rasterise("<rect width='60' height='30' fill='#fff'/>", box_of(cell),
                                                {canvas.scale(), canvas.scale()}));
  for (const double angle : {0, 33, 90}) {
    canvas.begin();
    canvas.turn(angle);
    canvas.draw_tiled(tile.get(), {-1e9 - 0.3, -2000.7, 1e9, 2000}, cell, {});
    const std::vector<Uint32> pixels = screen.pixels();
    int dark = 0;
    // Rounding may leave the view's outermost pixels bare.
    for (std::size_t y = 1; y < 251; ++y) {
      for (std::size_t x = 1; x < 447; ++x) dark += (pixels[y * 448 + x] & 0xffU) < 0xf0;
    }
    EXPECT_EQ(dark, 0) << angle;
  }
}

Size size_of(SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

TEST(Canvas, APictureTooLargeForATextureIsShrunkInProportionAndStillShows) {
  const Offscreen screen(64, 36);
  Canvas canvas(*screen.renderer);
  // The software renderer has no limit of its own, so the canvas keeps to 16384 pixels a side, and to
  // 4096 by 4096 in all.
  const struct {
    Size picture;
    Size texture;
  } cases[] = {
      {{1000, 700}, {1000, 700}},
      {{40'000, 3}, {16384, 1}},
      {{20'000, 500}, {16384, 409.6}},
      {{4500, 4000}, {4344.5, 3861.8}},
  };
  for (const auto& [picture, texture] : cases) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(picture.width), static_cast<int>(picture.height), 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(surface.get(), nullptr, 0xff40c080);
    const Texture made = canvas.upload(*surface);
    EXPECT_NEAR(size_of(made.get()).width, texture.width, 1) << picture.width;
    EXPECT_NEAR(size_of(made.get()).height, texture.height, 1) << picture.width;

    canvas.begin();
    canvas.draw(made.get(), whole_view);
    EXPECT_EQ(screen.pixels()[18 * 64 + 32] & 0xffffffU, 0x40c080U) << picture.width;
  }
}

TEST(Canvas, GivesUpThePictureAtTheEndOfTheBatchInWhichItIsAsked) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  const Box marker{600, 320, 680, 400};
  const auto marked = [&] { return (screen.pixels()[180 * 640 + 320] & 0xffU) == 0xff; };
  // A batch ends after so many draws, or once they cover so many pixels, whichever comes first.
  const struct {
    const char* name;
    int draws;
    Box place;
  } cases[] = {{"many small draws", 5000, {0, 0, 2, 2}}, {"a few that each cover the view", 300, whole_view}};
  for (const auto& [name, draws, place] : cases) {
    for (const bool asked : {false, true}) {
      int asks = 0;
      canvas.give_up_when([&] {
        ++asks;
        return asked;
      });
      canvas.begin();
      for (int draw = 0; draw < draws; ++draw) canvas.draw(nullptr, place, {.tint = ink});
      canvas.draw(nullptr, marker, {.tint = colour::white});
      EXPECT_EQ(canvas.has_given_up(), asked) << name;
      EXPECT_EQ(marked(), !asked) << name;
      // Once it has given up, it is not asked again.
      EXPECT_THAT(asks, asked ? testing::Matcher<int>(1) : testing::Ge(1)) << name;
    }
    // Only that picture is given up.
    canvas.give_up_when({});
    canvas.begin();
    canvas.draw(nullptr, marker, {.tint = colour::white});
    EXPECT_TRUE(marked()) << name;
  }
}

TEST(SpriteStore, MakesEachTextureNearTheSizeThatItIsDrawnAt) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  SpriteStore sprites(canvas, assets / "sprites");
  const Sprite portal = sprite_of(O_VELOCIDAD_X2);
  ASSERT_EQ(look_of(portal).size, (Size{100, 240}));
  const struct {
    Vec scale;
    Size pixels;
  } cases[] = {
      {{1, 1}, {50, 120}},     {{1.05, 1.1}, {50, 120}}, {{1, 1.25}, {50, 150}},  {{2, 1}, {100, 120}},
      {{1.3, 1.5}, {63, 180}}, {{0.5, 0.5}, {50, 120}},  {{-1.25, 1}, {63, 120}}, {{5, 5}, {150, 360}},
  };
  for (const auto& [scale, pixels] : cases) {
    EXPECT_EQ(size_of(sprites.layers(portal, 0, scale).image), pixels) << scale.x << ' ' << scale.y;
  }
}

/// The bytes that the heap has handed out and not had back.
std::size_t heap_in_use() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

/// Lines of `columns` characters that name the text, so that no two texts are alike.
std::string block_of_text(int number, int lines, int columns) {
  std::string line = "sign " + std::to_string(number) + ' ';
  while (std::ssize(line) < columns) line += line;
  line.resize(static_cast<std::size_t>(columns));
  std::string text;
  for (int i = 0; i < lines; ++i) text += line + '\n';
  return text;
}

/// Far larger than the view, in room units as the signs of a map give them.
constexpr Box huge_space = Box::around(view_centre, {1e6, 1e6});
constexpr double sign_letters = 34;

/// What the offscreen canvas of 640 by 360 can show, in bytes.
constexpr std::size_t output_bytes = std::size_t{640} * 360 * 4;

TEST(Lettering, ATextLargerThanTheViewKeepsNoMorePixelsThanTheOutputHasAndStillShows) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  Lettering lettering(canvas);
  canvas.begin();
  const std::vector<Uint32> bare = screen.pixels();
  // Some 2.6 megabytes, laid as large as its letters ask.
  lettering.write(block_of_text(0, 60, 60), huge_space, sign_letters);
  EXPECT_LE(lettering.texture_bytes(), output_bytes);
  EXPECT_GT(lettering.texture_bytes(), output_bytes / 2) << "it is stretched no more than it must";
  EXPECT_TRUE(screen.pixels() != bare);
}

TEST(Lettering, HoweverManyHugeTextsAreInSightWhatItKeepsStaysInItsBudgetAndAllAreDrawn) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  Lettering lettering(canvas);
  constexpr int texts = 300;
  // Each of some 2.6 megabytes as large as its letters ask, and stretched from a third of that: several
  // hundred megabytes in all. So the budget holds fewer than half of them.
  for (int frame = 0; frame < 2; ++frame) {
    for (int text = 0; text < texts; ++text) {
      canvas.begin();
      const std::vector<Uint32> bare = screen.pixels();
      lettering.write(block_of_text(text, 60, 60), huge_space, sign_letters);
      ASSERT_TRUE(screen.pixels() != bare) << "text " << text << " in frame " << frame;
    }
    EXPECT_LE(lettering.texture_bytes(), std::size_t{128} << 20U) << "in frame " << frame;
    lettering.tidy();
  }
  EXPECT_GT(lettering.texture_bytes(), std::size_t{100} << 20U) << "it keeps what fits";
}

TEST(Lettering, LaysEachTextOnceWhileItIsDrawnAndAgainOnlyAfterThreeSecondsAway) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  Lettering lettering(canvas);
  const struct {
    std::string text;
    Box place;
    double largest;
  } panels[] = {
      {"Practice", {12, 634, 432, 664}, 26},
      {"Delete or Backspace: start the game again    Ctrl: quit", {26, 666, 418, 700}, 17},
      {"BYE :v", Box::around(view_centre - Vec{0, 44}, {680, 110}), 46},
      {"OK", {600, 410, 680, 440}, 34},
  };
  const auto play = [&](int frames, std::size_t shown) {
    for (int frame = 0; frame < frames; ++frame) {
      canvas.begin();
      for (std::size_t panel = 0; panel < shown; ++panel) {
        lettering.write(panels[panel].text, panels[panel].place, panels[panel].largest);
      }
      lettering.tidy();
    }
  };
  play(4 * frames_per_second, std::size(panels));
  EXPECT_EQ(lettering.times_laid(), std::ssize(panels));
  const std::size_t all_kept = lettering.texture_bytes();

  play(3 * frames_per_second, 1);
  EXPECT_EQ(lettering.times_laid(), std::ssize(panels)) << "for three seconds the others stay";
  play(1, 1);
  EXPECT_LT(lettering.texture_bytes(), all_kept) << "after three seconds they are dropped";
  play(frames_per_second, std::size(panels));
  EXPECT_EQ(lettering.times_laid(), 2 * std::ssize(panels) - 1);
  EXPECT_EQ(lettering.texture_bytes(), all_kept);
}

TEST(Lettering, TextsInSightPastTheBudgetAreKeptSmallerRatherThanLaidAgainInEveryFrame) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  constexpr std::size_t budget = std::size_t{1} << 20U;
  constexpr int frames = 30;
  // Each some 43 kilobytes as large as its letters ask: the budget holds fewer than half of sixty of them.
  // A slow picture lets the game run more than one frame, and tidy as often, before the next.
  const struct {
    int texts;
    bool alike;
    int frames_a_picture;
    long most_layings;
  } cases[] = {{60, false, 1, 2 * 60}, {60, false, 2, 2 * 60}, {60, true, 1, 1}, {12, false, 2, 12}};
  for (const auto& [texts, alike, frames_a_picture, most_layings] : cases) {
    Lettering lettering(canvas, budget);
    for (int frame = 0; frame < frames; ++frame) {
      canvas.begin();
      for (int text = 0; text < texts; ++text) {
        lettering.write(block_of_text(alike ? 0 : text, 12, 24), huge_space, 17);
      }
      EXPECT_LE(lettering.texture_bytes(), budget) << texts << " texts in frame " << frame;
      for (int tidy = 0; tidy < frames_a_picture; ++tidy) lettering.tidy();
    }
    EXPECT_LE(lettering.times_laid(), most_layings) << texts << " texts, " << frames_a_picture;
    // All are still drawn.
    for (int text = 0; text < texts; ++text) {
      canvas.begin();
      const std::vector<Uint32> bare = screen.pixels();
      lettering.write(block_of_text(alike ? 0 : text, 12, 24), huge_space, 17);
      EXPECT_TRUE(screen.pixels() != bare) << "text " << text << " of " << texts;
    }
    EXPECT_LE(lettering.times_laid(), most_layings) << texts << " texts, drawn once more";
  }
}

TEST(Lettering, LongTextsThatCannotShowAreKeptWithoutACopyAndMeasuredOnlyOnce) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  constexpr std::size_t budget = std::size_t{1} << 20U;
  // Forty lines of 100 kilobytes, each far too wide for a sign, and told apart only at their ends: their
  // copies alone would be four times the budget.
  constexpr int texts = 40;
  const Box sign = Box::around(view_centre, {600, 400});
  std::vector<std::string> lines;
  for (int text = 0; text < texts; ++text) lines.push_back(std::string(100'000, 'w') + std::to_string(text));
  Lettering lettering(canvas, budget);
  for (int frame = 0; frame < 10; ++frame) {
    canvas.begin();
    for (const std::string& line : lines) lettering.write(line, sign, 17);
    lettering.tidy();
  }
  EXPECT_EQ(lettering.times_laid(), texts);
  EXPECT_EQ(lettering.texture_bytes(), 0U);
}

TEST(Lettering, LayingTextsThatDrawNothingStillGivesUpWhenAsked) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  Lettering lettering(canvas);
  canvas.give_up_when([] { return true; });
  canvas.begin();
  for (int text = 0; text < 10; ++text) {
    lettering.write(std::string(100'000, 'w') + std::to_string(text), Box::around(view_centre, {600, 400}),
                    17);
  }
  EXPECT_TRUE(canvas.has_given_up());
  EXPECT_EQ(lettering.times_laid(), 1);
}

/// Each text in a picture of its own, by a lettering of its own.
struct TextAlone {
  explicit TextAlone(int width = 640, int height = 360) : screen(width, height) {}

  /// The picture, and how much text the font measured or drew for it.
  std::pair<std::vector<Uint32>, std::size_t> drawn(const std::string& text, const Box& place,
                                                    double largest) {
    Lettering lettering(canvas);
    canvas.begin();
    lettering.write(text, place, largest);
    return {screen.pixels(), lettering.bytes_shaped()};
  }

  Offscreen screen;
  Canvas canvas{*screen.renderer};
};

/// The rows, and the pixels, in which a picture of `width` differs from another in some of its columns.
struct Difference {
  std::optional<Rows> rows;
  int pixels = 0;
};
Difference difference(const std::vector<Uint32>& one, const std::vector<Uint32>& other, int width,
                      Span columns) {
  Difference found;
  for (int row = 0; row < std::ssize(one) / width; ++row) {
    for (auto column = static_cast<int>(columns.left); column < static_cast<int>(columns.right); ++column) {
      const auto at = static_cast<std::size_t>(row * width + column);
      if (one[at] == other[at]) continue;
      ++found.pixels;
      found.rows = Rows{found.rows ? found.rows->first : row, row + 1};
    }
  }
  return found;
}

TEST(Lettering, ACharacterBearsNoMoreThanThirtyMarksSoThatASignOfThemCostsWhatItShows) {
  TextAlone alone;
  const auto drawn = [&](const std::string& text) {
    return alone.drawn(text, Box::around(view_centre, {600, 400}), 80);
  };
  // A mark alone, and marks among what the font passes over unseen on its way back to the digit under them.
  const struct {
    const char* name;
    const char* marks;
    int in_thirty;
  } cases[] = {
      {"diaereses", "\u0308", 30},
      {"acute accents and zero-width spaces", "\u0301\u200B", 15},
      {"dots below and variation selectors", "\u0323\uFE0F", 15},
      {"grave accents and soft hyphens", "\u0300\u00AD", 15},
      {"cedillas and supplementary variation selectors", "\u0327\U000E0100", 15},
      {"diaereses and marks of direction", "\u0308\u200E", 15},
  };
  for (const auto& [name, marks, in_thirty] : cases) {
    const std::string shown = repeated(marks, in_thirty, "0");
    const std::string surplus = repeated(marks, 2'000, shown);
    for (const char* around : {"", "sign "}) {
      const auto [pixels, cost] = drawn(std::string(around).append(shown).append(around));
      const auto [surplus_pixels, surplus_cost] = drawn(std::string(around).append(surplus).append(around));
      EXPECT_TRUE(surplus_pixels == pixels) << name << " on a digit amid '" << around << "'";
      EXPECT_EQ(surplus_cost, cost) << name << " on a digit amid '" << around << "'";
    }
  }
  // The next character bears its own.
  const std::string thirty = repeated("\u0308", 30, "0");
  EXPECT_TRUE(drawn(thirty + thirty).first != drawn(thirty + "0").first);
}

TEST(Lettering, MarksThatReachPastALineLeaveItsLettersAndTheOtherLinesWhereTheyWere) {
  TextAlone alone;
  const auto drawn = [&](const std::string& first_word) {
    return alone
        .drawn("end end end\n" + first_word + " end end end\nend end end",
               Box::around(view_centre, {600, 400}), 80)
        .first;
  };
  const std::vector<Uint32> plain = drawn("a");
  const std::string three_above = "\u0300\u0301\u0302";
  const std::string seven_above = three_above + "\u0303\u0304\u0306\u0307";
  const std::string seven_below = repeated("\u0323", 7);
  const struct {
    const char* name;
    std::string marks;
  } cases[] = {{"three above", three_above},
               {"seven above", seven_above},
               {"seven below", seven_below},
               {"seven above and seven below", seven_above + seven_below}};
  for (const auto& [name, marks] : cases) {
    const std::vector<Uint32> marked = drawn("a" + marks);
    EXPECT_TRUE(marked != plain) << name << ": the marks show";
    // The marks stand over the first letter of the middle line, far left of the middle of the view.
    int rows_apart = 0;
    for (std::size_t row = 0; row < 360; ++row) {
      const auto right_half = [&](const std::vector<Uint32>& pixels) {
        return std::span(pixels).subspan(row * 640 + 320, 320);
      };
      rows_apart += std::ranges::equal(right_half(marked), right_half(plain)) ? 0 : 1;
    }
    EXPECT_EQ(rows_apart, 0) << name;
  }
}

/// The pixels of a text's lines that the font itself renders wholly opaque, in letters of `pixels`.
int opaque_in_font(const std::string& text, int pixels) {
  if (TTF_Init() != 0) fail_to("start SDL_ttf");
  int opaque = 0;
  {
    const Owned<TTF_Font, TTF_CloseFont> font(needed_to("read the font", TTF_OpenFont(ZORVEL_FONT, pixels)));
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const Surface letters(TTF_RenderUTF8_Blended(font.get(), line.c_str(), {0xff, 0xff, 0xff, 0xff}));
      opaque += static_cast<int>(
          std::ranges::count_if(pixels_of(*letters), [](Uint32 pixel) { return pixel >> 24U == 0xffU; }));
    }
  }
  TTF_Quit();
  return opaque;
}

/// What the font draws above a capital, or stacks above or below a letter, shows whole in the room around
/// the line, as far as the text's space reaches, and moves none of its letters.
TEST(Lettering, AccentsAndMarksPastALineShowAsFarAsItsSpaceReachesAndLeaveItsLettersInPlace) {
  TextAlone alone(1280, 720);
  const auto drawn = [&](const std::string& text, const Box& place, double largest) {
    return alone.drawn(text, place, largest).first;
  };
  // A message's text, a sign's on a board 600 by 120, and one on a taller board: each has room for a line.
  const Box message = Box::around(view_centre, {680, 110});
  const Box board = Box::around(view_centre, {564, 95});
  const Box tall_board = Box::around(view_centre, {564, 200});
  const Box taller_board = Box::around(view_centre, {564, 260});
  const std::string seven_above = "\u0300\u0301\u0302\u0303\u0304\u0306\u0307";
  const std::string seven_below = repeated("\u0323", 7);
  const struct {
    const char* name;
    std::string text;
    std::string plain;  ///< The same letters without what reaches past the line.
    const Box& place;
    int letters;
  } cases[] = {
      {"capitals with two accents", "L\u01D5 \u01D7 \u01D9 \u01DB", "L\u00DC \u00DC \u00DC \u00DC", board,
       34},
      {"capitals with two accents, larger", "L\u01D5 \u01D7 \u01D9 \u01DB", "L\u00DC \u00DC \u00DC \u00DC",
       message, 46},
      {"Vietnamese capitals", "L\u1EAA \u1ED6 \u1EB4", "L\u00C2 \u00D4 \u0102", message, 46},
      {"capitals with an accent over another", "L\u1E2E \u1E4C \u1E52 \u01FA", "L\u00CF \u00D5 \u014C \u00C5",
       board, 34},
      {"stacked marks above", "La" + seven_above + " end", "La end", tall_board, 46},
      {"stacked marks below", "La" + seven_below + " end", "La end", tall_board, 46},
      // What hangs below is measured from the last line, which in a text of one line is the first too.
      {"stacked marks below the last of two lines", "end\nLa" + repeated("\u0323", 14) + " end",
       "end\nLa end", taller_board, 46},
  };
  constexpr Uint32 paper = 0xfffff6e5;
  for (const auto& [name, text, plain, place, letters] : cases) {
    const std::vector<Uint32> marked = drawn(text, place, letters);
    const std::vector<Uint32> unmarked = drawn(plain, place, letters);
    const std::vector<Uint32> bare = drawn("", place, letters);
    // The letters are light wherever the font renders them opaque, what reaches past the line too. Blending
    // makes some that are nearly opaque as light, and cutting at the line's box left 3 to 12% out.
    const int opaque = opaque_in_font(text, letters);
    EXPECT_GE(std::ranges::count(marked, paper), opaque - opaque / 100) << name;
    // The L stands at the start of the line, which keeps its place and size only if the L does.
    int start = 0;
    while (difference(unmarked, bare, 1280, {start + 0.0, start + 1.0}).pixels == 0) ++start;
    EXPECT_EQ(difference(marked, unmarked, 1280, {start + 0.0, start + 12.0}).pixels, 0) << name;
    const Rows all = difference(marked, bare, 1280, {0, 1280}).rows.value();
    EXPECT_GE(all.first, place.top - 1) << name;
    EXPECT_LE(all.end, place.bottom + 1) << name;
  }
  // What reaches past the space is cut at its edge: where the lines fill it, where their outline ends.
  const Box tight = Box::around(view_centre, {680, 40});
  const struct {
    std::string text;
    const Box& place;
    double overhang;  ///< The outline of letters whose lines fill 40 rows, or none.
  } cut[] = {
      {"L\u01D5 \u01D7 \u01D9 \u01DB", tight, 3},
      {"La" + seven_above + seven_below + " end", tight, 3},
      // The room around the lines lies half above them and half below.
      {"La" + repeated("\u0301", 15) + repeated("\u0323", 15) + " end", tall_board, 0},
  };
  for (const auto& [text, place, overhang] : cut) {
    const Rows all = difference(drawn(text, place, 46), drawn("", place, 46), 1280, {0, 1280}).rows.value();
    EXPECT_GE(all.first, place.top - overhang) << text;
    EXPECT_LE(all.end, place.bottom + overhang) << text;
  }
}

/// However the lines lie, and whatever they bear, the outline lies all around every letter, under the
/// descenders of the lines above the last too.
TEST(Lettering, EveryLetterOfEveryLineHasItsOutlineAllAroundIt) {
  TextAlone alone(1280, 720);
  const Box place = Box::around(view_centre, {1200, 600});
  const std::vector<Uint32> bare = alone.drawn("", place, 46).first;
  for (const char* text : {"gjpqy gjpqy", "gjpqy\ngjpqy\ngjpqy", "Tiếng Việt\nỞ ỡ ẳ ặ\nỵ Ỹ gjpqy",
                           "L\u01D5 \u01D7\nL\u01D9 \u01DB"}) {
    const std::vector<Uint32> pixels = alone.drawn(text, place, 46).first;
    const auto at = [&](int x, int y) {
      return static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x);
    };
    const auto is_paper = [&](int x, int y) {
      const Uint32 pixel = pixels[at(x, y)];
      return ((pixel >> 16U) & 0xffU) > 0xe0 && ((pixel >> 8U) & 0xffU) > 0xe0;
    };
    // Within the outline, which reaches 4 pixels above and below letters of 46.
    constexpr int within = 3;
    int bare_beside_paper = 0;
    int paper = 0;
    for (int y = within; y < 720 - within; ++y) {
      for (int x = within; x < 1280 - within; ++x) {
        if (!is_paper(x, y)) continue;
        ++paper;
        for (const int dy : {within, -within})
          bare_beside_paper += pixels[at(x, y + dy)] == bare[at(x, y + dy)];
      }
    }
    EXPECT_GT(paper, 1000) << text;
    EXPECT_EQ(bare_beside_paper, 0) << text;
  }
}

TEST(Lettering, ATextOfManyLinesInTheSmallestLettersStaysWithinItsSpace) {
  const Offscreen screen(1280, 720);
  Canvas canvas(*screen.renderer);
  const Box place{300, 20, 980, 700};
  // Their outline, and a pixel of smoothing.
  constexpr double overhang = 2;
  // In letters of 2, 3 and 5 pixels, whose lines are 1.5, 1.33 and 1.4 times as high.
  for (const int lines : {240, 160, 100}) {
    Lettering lettering(canvas);
    canvas.begin();
    const std::vector<Uint32> bare = screen.pixels();
    lettering.write(block_of_text(lines, lines, 8), place, sign_letters);
    const std::vector<Uint32> pixels = screen.pixels();
    std::optional<int> top;
    int bottom = 0;
    for (int row = 0; row < 720; ++row) {
      const auto of_row = [row](const std::vector<Uint32>& all) {
        return std::span(all).subspan(static_cast<std::size_t>(row) * 1280, 1280);
      };
      if (std::ranges::equal(of_row(pixels), of_row(bare))) continue;
      top = top.value_or(row);
      bottom = row + 1;
    }
    ASSERT_TRUE(top) << lines << " lines";
    EXPECT_GE(*top, place.top - overhang) << lines << " lines";
    EXPECT_LE(bottom, place.bottom + overhang) << lines << " lines";
  }
}

TEST(Lettering, OneLongTextGivesUpWithinItselfWhenAskedAndIsLaidWholeInTheNextPicture) {
  TextAlone alone;
  Canvas& canvas = alone.canvas;
  const auto laid_whole = [&](const std::string& text) {
    return alone.drawn(text, huge_space, sign_letters);
  };
  // What the font may measure or draw after the request.
  constexpr std::size_t few_kilobytes = std::size_t{8} << 10U;
  const std::string line(100'000, 'w');
  const std::string lines = block_of_text(0, 100, 250);
  const std::size_t cost = laid_whole(lines).second;
  // The sheet that the letters are drawn on holds some of the output's pixels: drawing them may take as
  // long as measuring them, and asks as often.
  constexpr std::size_t sheet_held = output_bytes / 4;
  // From the first ask, in each of the stages of laying many lines, and once their letters are drawn.
  const struct {
    const std::string& text;
    std::size_t asked_after;
    bool while_drawn;
  } cases[] = {{line, 0, false},
               {lines, 0, false},
               {lines, cost / 4, false},
               {lines, cost / 2, false},
               {lines, cost * 3 / 4, false},
               {lines, 0, true}};
  for (const auto& [text, asked_after, while_drawn] : cases) {
    const auto [whole, whole_cost] = laid_whole(text);
    Lettering lettering(canvas);
    bool asked = true;
    const std::size_t heap_before = heap_in_use();
    std::optional<std::size_t> asked_at;
    canvas.give_up_when([&] {
      if (asked && !asked_at && lettering.bytes_shaped() >= asked_after &&
          (!while_drawn || heap_in_use() > heap_before + sheet_held)) {
        asked_at = lettering.bytes_shaped();
      }
      return asked && asked_at.has_value();
    });
    canvas.begin();
    lettering.write(text, huge_space, sign_letters);
    ASSERT_TRUE(asked_at) << text.size() << " bytes, asked after " << asked_after;
    EXPECT_TRUE(canvas.has_given_up()) << text.size() << " bytes, asked after " << asked_after;
    EXPECT_LT(*asked_at, whole_cost) << text.size() << " bytes, asked after " << asked_after
                                     << (while_drawn ? " while drawn" : "");
    // Asked once the letters are drawn, it is asked at the first ask after that.
    EXPECT_LT(lettering.bytes_shaped(), (while_drawn ? *asked_at : asked_after) + few_kilobytes)
        << text.size() << " bytes, asked after " << asked_after;
    asked = false;
    canvas.begin();
    lettering.write(text, huge_space, sign_letters);
    EXPECT_EQ(lettering.times_laid(), 2) << text.size() << " bytes, asked after " << asked_after;
    EXPECT_TRUE(alone.screen.pixels() == whole) << text.size() << " bytes, asked after " << asked_after;
    canvas.give_up_when({});
  }
}

TEST(Painter, MarkersNeverShowAndTheEyesButtonsOnlyWithTheEyes) {
  const Offscreen screen(320, 180);
  Scene scene;
  Painter painter(*screen.renderer, assets);
  const auto picture = [&] {
    painter.watch(scene.world());
    painter.draw(1, {});
    return screen.pixels();
  };
  scene.run();
  const std::vector<Uint32> empty = picture();
  scene.pin(O_LIMITE, {100, 100}).pin(O_EYES_TOUCH_ABAJO, {1100, 600}).run();
  EXPECT_TRUE(picture() == empty);
  scene.pin(O_EYES, {300, -200}).run();
  EXPECT_FALSE(picture() == empty);
}

/// Its colour comes from its step, so the picture of a room that has not yet run a frame must wait.
TEST(Painter, AnOrbIsNeverSeenWithoutItsColour) {
  const Offscreen screen(1280, 720);
  Scene scene;
  scene.pin(O_ORBE_AZUL, view_centre);
  Painter painter(*screen.renderer, assets);
  // The middle of the bead on the orb's rim, which is light grey before the tint.
  const auto bead_is_light_grey = [&] {
    painter.watch(scene.world());
    painter.draw(1, {});
    const Uint32 pixel = screen.pixels()[360 * 1280 + 673];
    const Uint32 red = (pixel >> 16U) & 0xffU;
    return red > 0x80 && red == ((pixel >> 8U) & 0xffU) && red == (pixel & 0xffU);
  };
  EXPECT_FALSE(bead_is_light_grey()) << "as the room starts";
  scene.run();
  EXPECT_FALSE(bead_is_light_grey()) << "after its first frame";
  scene.world().start_room(scene.state().room);
  EXPECT_FALSE(bead_is_light_grey()) << "as it starts again";
  scene.run();
  EXPECT_FALSE(bead_is_light_grey()) << "after that first frame";
}

/// A scene of pinned pieces on background `number`, as drawn after its first frame.
std::vector<Uint32> picture_of(const std::vector<Placement>& pieces, int background = 1) {
  const Offscreen screen(1280, 720);
  Scene scene;
  for (Placement piece : pieces) scene.place((piece.speed = Vec{}, piece));
  scene.world().set_background(background);
  Painter painter(*screen.renderer, assets);
  painter.watch(scene.world());
  painter.watch(scene.run().world());
  painter.draw(1, {});
  return screen.pixels();
}

/// How many pixels of a box in the pictures pass a test of their index.
int count_in(const Box& box, const std::function<bool(std::size_t)>& passes) {
  int count = 0;
  for (auto y = static_cast<int>(box.top); y < static_cast<int>(box.bottom); ++y) {
    for (auto x = static_cast<int>(box.left); x < static_cast<int>(box.right); ++x) {
      count += passes(static_cast<std::size_t>(y * 1280 + x));
    }
  }
  return count;
}

int differences(const std::vector<Uint32>& one, const std::vector<Uint32>& other, const Box& box) {
  return count_in(box, [&](std::size_t i) { return one[i] != other[i]; });
}

/// Props stand on the player's line, so they must not look as solid as the blocks there.
TEST(Painter, ThePropsLetTheBackdropThroughAndTheBlocksDoNot) {
  const Box prop = Box::around({400, 360}, {120, 120});
  const Box block = Box::around({900, 360}, {50, 50});
  const std::vector<Placement> pieces = {{.kind = O_DECO_MIRQUEN_10, .position = prop.centre()},
                                         {.kind = O_C_PISO_02, .position = block.centre()}};
  const std::vector<Uint32> bare = picture_of({});
  const std::vector<Uint32> on_one = picture_of(pieces, 1);
  const std::vector<Uint32> on_another = picture_of(pieces, 7);

  ASSERT_GT(differences(bare, on_one, prop), 2000) << "the prop shows";
  ASSERT_GT(differences(picture_of({}, 7), on_another, prop), 2000) << "on the other backdrop too";
  const int kept =
      count_in(prop, [&](std::size_t i) { return bare[i] != on_one[i] && on_one[i] == on_another[i]; });
  EXPECT_LT(kept, 50) << "pixels of the prop that the backdrop leaves as they are";
  EXPECT_EQ(differences(on_one, on_another, block), 0);
}

/// A strip laid on a floor thickens it: no grass and no rule may show inside the ground.
TEST(Painter, AStripLaidOnAnotherHidesItsLipWhereItLies) {
  struct Case {
    Kind lipped;
    double y;  ///< Of its centre; the other strip lies against its lip.
    double other_y;
  };
  const Case cases[] = {{O_PISO_01, 630, 570}, {O_PISO_03, 90, 150}};
  for (const auto& [lipped, y, other_y] : cases) {
    const auto picture = [&](Kind beneath) {
      return picture_of({{.kind = beneath, .position = {640, y}, .scale = {20, 1}},
                         {.kind = lipped, .position = {640, other_y}, .scale = {10, 1}}});
    };
    const std::vector<Uint32> with_lip = picture(lipped);
    const std::vector<Uint32> plain = picture(O_PISO_02);
    EXPECT_EQ(differences(with_lip, plain, {350, y - 30, 930, y + 30}), 0) << lipped << " under the other";
    EXPECT_GT(differences(with_lip, plain, {50, y - 30, 330, y + 30}), 1000) << lipped << " in the open";
  }
}

/// SDL's software renderer crashed on a background's large triangles once the view turned.
TEST(Painter, DrawsABackgroundAtEveryAngleWithTheSoftwareRenderer) {
  const Offscreen screen(1280, 720);
  Scene scene;
  scene.pin(O_ROTACION_CONTINUA, {-5000, 0});
  Painter painter(*screen.renderer, assets);
  painter.watch(scene.world());
  for (int angle = 0; angle < 360; angle += 15) {
    scene.world().set_view_angle(angle);
    painter.watch(scene.run().world());
    painter.draw(0.5, {});
    const std::vector<Uint32> pixels = screen.pixels();
    EXPECT_NE(pixels[360 * 1280 + 640] & 0xffffffU, 0U) << angle;
  }
}

/// SDL's video, with a display that shows nothing.
struct UnseenDisplay {
  UnseenDisplay() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail_to("start SDL's video");
  }
  UnseenDisplay(const UnseenDisplay&) = delete;
  UnseenDisplay& operator=(const UnseenDisplay&) = delete;
  ~UnseenDisplay() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// A window's renderer, which keeps its draws until it is told to draw them, as one of a surface never does.
struct UnseenWindow {
  UnseenDisplay display;
  Owned<SDL_Window, SDL_DestroyWindow> window{
      needed_to("open a window", SDL_CreateWindow("", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN))};
  Renderer renderer{needed_to("draw in a window", SDL_CreateRenderer(window.get(), -1, 0))};
};

/// All the draws of a picture at once took more memory than the figures themselves: for a room that
/// is full to the slot's bounds, gigabytes.
TEST(Painter, HoweverManyFiguresAreInViewTheRendererKeepsOnlyABatchOfDraws) {
  constexpr int figures = 40'000;
  const UnseenWindow screen;
  Scene scene;
  for (int figure = 0; figure < figures; ++figure) {
    const int row = figure / 1240;
    const Vec place{20.0 + figure % 1240, 20.0 + row * 20};
    scene.place({.kind = O_V_01, .position = place, .scale = {0.02, 0.02}, .speed = Vec{}});
  }
  Painter painter(*screen.renderer, assets);
  painter.watch(scene.world());
  painter.watch(scene.run().world());
  const std::size_t before = heap_in_use();
  painter.draw(1, {});
  SDL_RenderFlush(screen.renderer.get());
  // Each of these boards is drawn in nine pieces, which all at once would take some 18 megabytes.
  EXPECT_LT(heap_in_use() - before, std::size_t{4} << 20U);
}

TEST(Painter, ThePracticeKeysMakeWayWhileTheViewIsTurned) {
  const Offscreen screen(640, 360);
  Scene scene;
  Painter painter(*screen.renderer, assets);
  const struct {
    int angle;
    bool shown;
  } cases[] = {{0, true}, {10, true}, {350, true}, {720, true}, {15, false}, {90, false}, {180, false}};
  for (const auto& [angle, shown] : cases) {
    scene.world().set_view_angle(angle);
    painter.watch(scene.run().world());
    painter.draw(1, {});
    const std::vector<Uint32> bare = screen.pixels();
    painter.draw(1, {});
    painter.draw_practice_keys();
    EXPECT_EQ(screen.pixels() != bare, shown) << angle;
  }
}

/// A press closes a message where its OK shows: the button and its word lie in that box, and the button
/// fills it but for its lip and edge.
TEST(Painter, AMessageShowsItsOkWhereAPressClosesIt) {
  for (const int width : {1280, 640}) {
    const double scale = width / view_size.width;
    const Offscreen screen(width, width * 9 / 16);
    Scene scene;
    Painter painter(*screen.renderer, assets);
    painter.watch(scene.run().world());
    painter.draw(1, {});
    painter.draw_message("BYE :v");
    const std::vector<Uint32> pixels = screen.pixels();
    // The button is green, its word light; the box, the message and the room behind are neither.
    std::optional<Box> green;
    std::optional<Box> light;
    const auto widen = [](std::optional<Box>& box, double x, double y) {
      const Box pixel{x, y, x + 1, y + 1};
      box = box ? Box{std::min(box->left, pixel.left), std::min(box->top, pixel.top),
                      std::max(box->right, pixel.right), std::max(box->bottom, pixel.bottom)}
                : pixel;
    };
    for (std::size_t at = 0; at < pixels.size(); ++at) {
      const int red = static_cast<int>((pixels[at] >> 16U) & 0xffU);
      const int green_of = static_cast<int>((pixels[at] >> 8U) & 0xffU);
      const int blue = static_cast<int>(pixels[at] & 0xffU);
      const auto x = static_cast<double>(at % static_cast<std::size_t>(width)) / scale;
      const auto y = static_cast<double>(at / static_cast<std::size_t>(width)) / scale;
      if (green_of > red + 60 && green_of > blue + 20) widen(green, x, y);
      // The message stands above the button.
      if (std::min({red, green_of, blue}) > 0xe0 && y > message_ok.top - 40) widen(light, x, y);
    }
    const auto inside = [](const Box& outer, const Box& inner) {
      return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
             inner.bottom <= outer.bottom;
    };
    ASSERT_TRUE(green && light) << width;
    EXPECT_TRUE(inside(message_ok, *green)) << width;
    EXPECT_GT(green->size().width, message_ok.size().width * 0.9) << width;
    EXPECT_GT(green->size().height, message_ok.size().height * 0.75) << width;
    EXPECT_TRUE(inside(*green, *light)) << width;
    EXPECT_NEAR(light->centre().x, message_ok.centre().x, 4) << width;
  }
}

/// The green of each pixel that shows anything, or nothing if it shows something of another colour.
std::optional<std::vector<int>> greens_shown(const std::vector<Uint32>& pixels) {
  std::vector<int> greens;
  for (const Uint32 pixel : pixels) {
    const int red = static_cast<int>((pixel >> 16U) & 0xffU);
    const int green = static_cast<int>((pixel >> 8U) & 0xffU);
    const int blue = static_cast<int>(pixel & 0xffU);
    if (std::max({red, green, blue}) < 8) continue;
    if (green + 2 < std::max(red, blue)) return std::nullopt;
    greens.push_back(green);
  }
  return greens;
}

/// Over black, so that a pixel is as bright as the effect's light there. A hard shape is mostly as
/// bright as its brightest pixel; a soft one fades over most of what it covers.
TEST(Particles, EveryEffectIsSoftAndInItsColourAndFadesAway) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  constexpr Colour green = rgb(40, 220, 90);
  constexpr int first_frames = 10;
  const std::pair<Burst, std::string> bursts[] = {{Burst::firework, "firework"},
                                                  {Burst::flare, "flare"},
                                                  {Burst::explosion, "explosion"},
                                                  {Burst::ellipse, "ellipse"},
                                                  {Burst::smoke, "smoke"}};
  const std::pair<EffectSize, std::string> sizes[] = {
      {EffectSize::small, "small"}, {EffectSize::medium, "medium"}, {EffectSize::large, "large"}};
  for (const auto& [burst, burst_name] : bursts) {
    for (const auto& [size, size_name] : sizes) {
      const std::string effect = size_name + ' ' + burst_name;
      Particles particles(canvas);
      particles.add({{burst, size, green}, view_centre});
      double dim_shares = 0;
      for (int frame = 1; frame <= 2 * frames_per_second; ++frame) {
        particles.advance();
        canvas.begin();
        particles.draw(Layer::above, 0.5);
        const auto greens = greens_shown(screen.pixels());
        ASSERT_TRUE(greens) << effect << " at " << frame;
        if (frame > first_frames) continue;
        ASSERT_FALSE(greens->empty()) << effect << " at " << frame;
        const int brightest = std::ranges::max(*greens);
        dim_shares +=
            static_cast<double>(std::ranges::count_if(*greens, [&](int g) { return g < brightest / 2; })) /
            static_cast<double>(greens->size());
      }
      EXPECT_GT(dim_shares / first_frames, 0.5) << effect;
      EXPECT_TRUE(greens_shown(screen.pixels())->empty()) << effect;
    }
  }
}

/// A room may set off an effect for each of its instances in a single frame: a hundred thousand
/// fireworks were once half a gigabyte of particles, and seconds a frame.
TEST(Particles, HoweverManyEffectsComeAtOnceWhatIsUnderWayStaysBounded) {
  const Offscreen screen(640, 360);
  Canvas canvas(*screen.renderer);
  Particles particles(canvas);
  const std::size_t before = heap_in_use();
  for (int effect = 0; effect < 100'000; ++effect) {
    particles.add({{Burst::firework, EffectSize::large, colour::white}, view_centre});
  }
  EXPECT_LT(heap_in_use() - before, std::size_t{8} << 20U);
  // What is under way still shows.
  particles.advance();
  canvas.begin();
  particles.draw(Layer::above, 0.5);
  EXPECT_FALSE(greens_shown(screen.pixels()).value_or(std::vector<int>{}).empty());
}

}  // namespace
}  // namespace zorvel
