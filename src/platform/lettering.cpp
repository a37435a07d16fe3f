#include "platform/lettering.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "files/text.hpp"
#include "platform/drawing.hpp"

namespace zorvel {
namespace {

/// The size in which texts are measured.
constexpr int measuring_size = 100;
constexpr double outline_share = 0.07;
constexpr Colour paper = rgb(0xff, 0xf6, 0xe5);

/// In pixels. Smaller letters show as no more than a smudge, so a text that would need them is not drawn.
constexpr int smallest_letters = 2;

constexpr std::size_t bytes_per_pixel = 4;

/// Of the marks on one character, those past so many are dropped. No more show legibly, which is why
/// Unicode's stream-safe text holds no more in a row; and setting a run of them costs the font the square
/// of its length, however little of it shows.
constexpr int most_marks = 30;

/// What the font sets on the character before it, and what it shows as nothing: a run of marks with those
/// among them costs it as much as one without.
bool is_mark(char32_t code) {
  // Plain letters are none of them.
  return code >= 0x80 && (is_among(combining_marks, code) || is_among(default_ignorables, code));
}

/// The line with no more than `most_marks` marks after any character.
std::string with_marks_bounded(std::string_view line) {
  std::string kept;
  int marks = 0;
  while (!line.empty()) {
    const auto [code, length] = first_character(line);
    // A byte that starts no character stands alone.
    const std::size_t taken = std::max<std::size_t>(length, 1);
    marks = is_mark(code) ? marks + 1 : 0;
    if (marks <= most_marks) kept.append(line.substr(0, taken));
    line.remove_prefix(taken);
  }
  return kept;
}

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream stream{std::string(text)};
  for (std::string line; std::getline(stream, line);) {
    line = with_marks_bounded(line);
    // SDL_ttf refuses to render nothing.
    lines.push_back(line.empty() ? " " : line);
  }
  return lines;
}

int outline_of(int pixels) { return static_cast<int>(std::ceil(pixels * outline_share)); }

/// A line whose start alone is wider than the widest that can show by this much is too wide, whatever the
/// rest of it and the overhang of the letters where the start is cut.
constexpr int wide_margin = 2;
/// The shortest start of a long line that is measured first.
constexpr std::size_t first_start = 1024;

/// What the font is handed between asks whether to give up: it measures that in about a millisecond, and
/// asking looks at the window's events.
constexpr std::size_t bytes_between_asks = std::size_t{4} << 10U;

std::size_t bytes_of(SDL_Texture* texture) {
  int width = 0;
  int height = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * bytes_per_pixel;
}

/// The first row in which two renderings of a line differ, or the height of the shorter if none does.
int first_row_apart(const SDL_Surface& one, const SDL_Surface& other) {
  const auto width = static_cast<std::size_t>(std::min(one.w, other.w));
  const int rows = std::min(one.h, other.h);
  int y = 0;
  while (y < rows && std::ranges::equal(row_of(one, y).first(width), row_of(other, y).first(width))) ++y;
  return y;
}

/// Lays an outline where it covers more than what the sheet has there, so that where lines reach into
/// each other's rows both keep their outlines whole. Outlines are all of one colour: covering is all.
/// Both are of 32 bits, as the font renders.
void cover(const SDL_Surface& outline, SDL_Surface& sheet, int x, int y) {
  const auto alpha = [](Uint32 pixel) { return pixel >> 24U; };
  const int left = std::max(0, -x);
  const int right = std::min(outline.w, sheet.w - x);
  for (int at = std::max(0, -y); at < std::min(outline.h, sheet.h - y); ++at) {
    const Uint32* from = row_of(outline, at).data();
    Uint32* to = row_of(sheet, y + at).data() + x;
    for (int column = left; column < right; ++column) {
      to[column] = alpha(from[column]) >= alpha(to[column]) ? from[column] : to[column];
    }
  }
}

/// As `lines_of` counts them.
std::ptrdiff_t count_lines(std::string_view text) {
  return std::ranges::count(text, '\n') + (text.empty() || text.back() == '\n' ? 0 : 1);
}

}  // namespace

Lettering::Library::Library() {
  if (TTF_Init() != 0) fail_to("start SDL_ttf");
}

Lettering::Lettering(Canvas& canvas, std::size_t budget)
    : canvas_(canvas),
      font_(needed_to("read the font " ZORVEL_FONT, TTF_OpenFont(ZORVEL_FONT, measuring_size))),
      budget_(budget) {}

void Lettering::write(std::string_view text, const Box& place, double largest, const Paint& paint) {
  if (text.empty() || canvas_.has_given_up() || !place.overlaps(canvas_.in_sight())) return;
  const Size space = place.size();
  const Key key{std::lround(space.width), std::lround(space.height), text.size(),
                std::hash<std::string_view>{}(text)};
  auto entry = written_.find(key);
  if (entry != written_.end() && entry->second.texture && entry->second.text != text) {
    bytes_kept_ -= entry->second.bytes;
    written_.erase(std::exchange(entry, written_.end()));
  }
  // A text that finds no room is drawn all the same, and laid again the next time.
  std::optional<Text> unkept;
  if (entry == written_.end()) {
    ++in_sight_;
    // A text that alone is more than its share can only be drawn unkept, but it is drawn.
    const std::size_t most_bytes = pressed_ || pressed_last_picture_ ? share() : budget_;
    Text made = set(text, space, largest, text.size() < most_bytes ? most_bytes - text.size() : most_bytes);
    ++times_laid_;
    // Given up midway, it tells nothing of the text.
    if (canvas_.has_given_up()) return;
    // Laying many texts can take long, and draws none while they cannot show.
    canvas_.ask_whether_to_give_up();
    if (made.texture) made.text = text;
    made.bytes += sizeof(Key) + sizeof(Text) + made.text.size();
    if (make_room(made.bytes)) {
      bytes_kept_ += made.bytes;
      entry = written_.emplace(key, std::move(made)).first;
    } else {
      unkept = std::move(made);
    }
  } else if (entry->second.picture != picture_) {
    ++in_sight_;
  }
  Text& written = unkept ? *unkept : entry->second;
  written.frames_unused = 0;
  written.picture = picture_;
  if (written.texture) {
    const Box lines = Box::around(place.centre(), written.size);
    canvas_.draw(written.texture.get(),
                 {lines.left, lines.top - written.above, lines.right, lines.bottom + written.below}, paint);
  }
}

void Lettering::tidy() {
  if (in_sight_ > 0) {
    ++picture_;
    in_sight_last_picture_ = std::exchange(in_sight_, 0);
    pressed_last_picture_ = std::exchange(pressed_, false);
  }
  for (auto entry = written_.begin(); entry != written_.end();) {
    Text& text = entry->second;
    const bool stale = ++text.frames_unused > frames_kept_unused;
    if (stale) bytes_kept_ -= text.bytes;
    entry = stale ? written_.erase(entry) : std::next(entry);
  }
}

void Lettering::forget() {
  written_.clear();
  bytes_kept_ = 0;
}

std::size_t Lettering::texture_bytes() const {
  std::size_t bytes = 0;
  for (const auto& [key, text] : written_) bytes += bytes_of(text.texture.get());
  return bytes;
}

std::size_t Lettering::share() const {
  return budget_ / static_cast<std::size_t>(std::max({in_sight_, in_sight_last_picture_, 1}));
}

/// The texts in sight fit in the budget once each costs no more than its share, so a text within its
/// share always finds room.
bool Lettering::make_room(std::size_t bytes) {
  while (bytes_kept_ + bytes > budget_) {
    auto leaving =
        std::ranges::max_element(written_, {}, [](const auto& entry) { return entry.second.frames_unused; });
    const bool in_sight = leaving == written_.end() || leaving->second.picture + 1 >= picture_;
    pressed_ |= in_sight;
    if (leaving == written_.end()) return false;
    if (in_sight) {
      leaving = std::ranges::max_element(written_, {}, [](const auto& entry) { return entry.second.bytes; });
      if (leaving->second.bytes <= share()) return false;
    }
    bytes_kept_ -= leaving->second.bytes;
    written_.erase(leaving);
  }
  return true;
}

void Lettering::shaped(std::size_t bytes) {
  bytes_shaped_ += bytes;
  bytes_unasked_ += bytes;
  if (bytes_unasked_ < bytes_between_asks) return;
  bytes_unasked_ = 0;
  canvas_.ask_whether_to_give_up();
}

std::optional<Size> Lettering::size_of(const std::string& line) {
  if (canvas_.has_given_up()) return std::nullopt;
  int width = 0;
  int height = 0;
  TTF_SizeUTF8(font_.get(), line.c_str(), &width, &height);
  shaped(line.size());
  return Size{static_cast<double>(width), static_cast<double>(height)};
}

/// Measuring costs in proportion to the letters, so a long line's starts are measured first, each twice as
/// long as the last, until one is too wide: a line that could never show costs about what one that could
/// does.
std::optional<Size> Lettering::size_within(const std::string& line, double widest) {
  for (std::size_t length = first_start; length < line.size(); length *= 2) {
    std::size_t cut = length;
    // Whole characters only.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xc0U) == 0x80U) --cut;
    const std::optional<Size> start = size_of(line.substr(0, cut));
    if (!start || start->width > wide_margin * widest) return std::nullopt;
  }
  const std::optional<Size> size = size_of(line);
  return size && size->width <= widest ? size : std::nullopt;
}

/// A line that the font renders taller than its box reaches past it by that much, above or below or both:
/// how much each way is known only once it is rendered.
std::optional<Lettering::Block> Lettering::use_size(int pixels, const std::vector<std::string>& lines,
                                                    double widest) {
  TTF_SetFontOutline(font_.get(), 0);
  TTF_SetFontSize(font_.get(), pixels);
  const int line_height = TTF_FontHeight(font_.get());
  const auto count = static_cast<int>(std::ssize(lines));
  Block block{.size = {1, static_cast<double>(line_height * count)}, .reach = {}};
  for (int at = 0; at < count; ++at) {
    const std::optional<Size> size = size_within(lines[static_cast<std::size_t>(at)], widest);
    if (!size) return std::nullopt;
    block.size.width = std::max(block.size.width, size->width);
    const int past = static_cast<int>(size->height) - line_height;
    block.reach.above = std::max(block.reach.above, past - at * line_height);
    block.reach.below = std::max(block.reach.below, past - (count - 1 - at) * line_height);
  }
  return block;
}

/// The letters are set as large as fits, but a sheet that no texture could hold, or that would cost more
/// than `most_bytes`, is set smaller and stretched. So what a text costs is that of measuring it, unless it
/// can show; and a text of more lines, or longer ones, than could show in the smallest letters is not even
/// measured whole.
Lettering::Text Lettering::set(std::string_view text, Size space, double largest, std::size_t most_bytes) {
  TTF_SetFontSize(font_.get(), measuring_size);
  const double line_height = TTF_FontHeight(font_.get());
  if (static_cast<double>(count_lines(text)) * line_height * smallest_letters >
      measuring_size * space.height * canvas_.scale()) {
    return {};
  }
  const std::vector<std::string> lines = lines_of(text);
  // So wide, the letters would be smaller than the smallest.
  const std::optional<Block> measured =
      use_size(measuring_size, lines, measuring_size * space.width * canvas_.scale() / smallest_letters);
  if (!measured) return {};
  const double fitting =
      measuring_size * std::min(space.width / measured->size.width, space.height / measured->size.height);
  const int wanted = static_cast<int>(std::min(fitting, largest) * canvas_.scale());
  // Letters are not quite in proportion to their size, so a smaller size may take another try.
  for (int pixels = wanted;;) {
    if (pixels < smallest_letters) return {};
    const std::optional<Block> block = use_size(pixels, lines);
    if (!block) return {};
    const double outline = 2 * outline_of(pixels);
    const Size sheet{block->size.width + outline, block->size.height + outline};
    const double affordable =
        std::sqrt(static_cast<double>(most_bytes) / (sheet.width * sheet.height * bytes_per_pixel));
    const double share = std::min(canvas_.share_shown(sheet), affordable);
    if (share >= 1) {
      // The smallest letters' lines are the farthest out of proportion: a text that their real height
      // would carry more than a pixel past its space is drawn smaller. Within a pixel, it stays as it was.
      const double fits = std::min((space.width * canvas_.scale() + 1) / block->size.width,
                                   (space.height * canvas_.scale() + 1) / block->size.height);
      const double stretch = std::min(static_cast<double>(wanted) / pixels, fits);
      // Marks that reach past the lines show in the space around them, as far as the text's own space
      // reaches, and as its bytes allow.
      const double spare = std::max(0.0, (space.height * canvas_.scale() / stretch - sheet.height) / 2);
      const double affordable_rows =
          std::max(0.0, static_cast<double>(most_bytes) / (sheet.width * bytes_per_pixel) - sheet.height);
      const auto rows_within = [&](int reach, double most) {
        return static_cast<int>(std::min({static_cast<double>(reach), std::floor(spare), most}));
      };
      const int above = rows_within(block->reach.above, affordable_rows);
      const int below = rows_within(block->reach.below, affordable_rows - above);
      return lay(lines, pixels, *block, stretch, {above, below});
    }
    pixels = static_cast<int>(pixels * share);
  }
}

/// The font renders a line taller than its box where marks rise above the letters or hang below them, and
/// says nothing of where the box then lies. But it underlines a line at the same depth in the box whatever
/// the marks: where an underline first changes the line, less where it starts under a space, is the box's
/// top.
int Lettering::box_top(const std::string& line, const SDL_Surface& letters, Colour colour, int rows) {
  if (letters.h <= rows) return 0;
  const auto rendered = [&](const char* text) {
    return Surface{TTF_RenderUTF8_Blended(font_.get(), text, to_sdl(colour))};
  };
  const Surface space = rendered(" ");
  TTF_SetFontStyle(font_.get(), TTF_STYLE_UNDERLINE);
  const Surface underlined = rendered(line.c_str());
  const Surface underlined_space = rendered(" ");
  TTF_SetFontStyle(font_.get(), TTF_STYLE_NORMAL);
  shaped(line.size() + 2);
  if (!space || !underlined || !underlined_space) return 0;
  const int top = first_row_apart(letters, *underlined) - first_row_apart(*space, *underlined_space);
  return std::clamp(top, 0, letters.h - rows);
}

/// In the font's present size, which is `pixels` and makes the `block`, to be drawn `stretch` times as large.
/// Each line is rendered whole, with its box in its place among the others; the rows that it reaches past
/// the first line's box, or the last's, are kept as far as `room` goes.
Lettering::Text Lettering::lay(const std::vector<std::string>& lines, int pixels, const Block& block,
                               double stretch, Reach room) {
  const int outline = outline_of(pixels);
  const int line_height = TTF_FontHeight(font_.get());
  const int width = static_cast<int>(block.size.width) + 2 * outline;
  const int height = static_cast<int>(block.size.height) + 2 * outline;
  Surface sheet(needed_to("make room for a text",
                          SDL_CreateRGBSurfaceWithFormat(0, width, room.above + height + room.below, 32,
                                                         SDL_PIXELFORMAT_ARGB8888)));
  // Those that the letters cover, the lines' boxes at least.
  Rows covered{room.above, room.above + height};
  for (const auto& [colour, swell] : {std::pair{ink, outline}, std::pair{paper, 0}}) {
    TTF_SetFontOutline(font_.get(), swell);
    int top = room.above + outline - swell;
    for (const std::string& line : lines) {
      if (canvas_.has_given_up()) return {};
      // A line of characters that have no width gives no surface.
      if (const Surface letters{TTF_RenderUTF8_Blended(font_.get(), line.c_str(), to_sdl(colour))}) {
        const int x = (sheet->w - letters->w) / 2;
        const int y = top - box_top(line, *letters, colour, line_height + 2 * swell);
        if (swell > 0) {
          cover(*letters, *sheet, x, y);
        } else {
          SDL_Rect at{x, y, 0, 0};
          SDL_BlitSurface(letters.get(), nullptr, sheet.get(), &at);
        }
        covered = {std::min(covered.first, std::max(0, y)),
                   std::max(covered.end, std::min(sheet->h, y + letters->h))};
      }
      shaped(line.size());
      top += line_height;
    }
  }
  if (covered != Rows{0, sheet->h}) sheet = copy_rows(*sheet, covered);
  const double units = stretch / canvas_.scale();
  Texture texture = canvas_.upload(*sheet);
  const std::size_t bytes = bytes_of(texture.get());
  return {.texture = std::move(texture),
          .size = {width * units, height * units},
          .above = (room.above - covered.first) * units,
          .below = (covered.end - room.above - height) * units,
          .bytes = bytes};
}

}  // namespace zorvel
