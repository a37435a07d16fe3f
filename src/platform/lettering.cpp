#include "platform/lettering.hpp"

#include <sstream>
#include <vector>

namespace zorvel {
namespace {

/// The size in which texts are measured.
constexpr int measuring_size = 100;
constexpr double outline_share = 0.07;
constexpr Colour paper = rgb(0xff, 0xf6, 0xe5);

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // SDL_ttf refuses to render nothing.
  for (std::string line; std::getline(stream, line);) lines.push_back(line.empty() ? " " : line);
  return lines;
}

Size measure(TTF_Font* font, const std::vector<std::string>& lines) {
  int widest = 1;
  for (const std::string& line : lines) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    widest = std::max(widest, width);
  }
  return {static_cast<double>(widest), static_cast<double>(TTF_FontHeight(font) * std::ssize(lines))};
}

}  // namespace

Lettering::Library::Library() {
  if (TTF_Init() != 0) fail_to("start SDL_ttf");
}

Lettering::Lettering(Canvas& canvas)
    : canvas_(canvas),
      font_(needed_to("read the font " ZORVEL_FONT, TTF_OpenFont(ZORVEL_FONT, measuring_size))) {}

void Lettering::write(std::string_view text, const Box& place, double largest, const Paint& paint) {
  if (text.empty() || !place.overlaps(canvas_.in_sight())) return;
  const Size space = place.size();
  Text& written = written_[{std::string(text), std::lround(space.width), std::lround(space.height)}];
  if (!written.texture) written = set(std::string(text), space, largest);
  canvas_.draw(written.texture.get(), Box::around(place.centre(), written.size), paint);
}

void Lettering::use_size(double pixels) {
  TTF_SetFontOutline(font_.get(), 0);
  TTF_SetFontSize(font_.get(), std::max(1, static_cast<int>(pixels)));
}

Lettering::Text Lettering::set(const std::string& text, Size space, double largest) {
  const std::vector<std::string> lines = lines_of(text);
  use_size(measuring_size);
  const Size measured = measure(font_.get(), lines);
  const double fitting =
      measuring_size * std::min(space.width / measured.width, space.height / measured.height);
  const double pixels = std::min(fitting, largest) * canvas_.scale();
  use_size(pixels);

  const int outline = static_cast<int>(std::ceil(pixels * outline_share));
  const int line_height = TTF_FontHeight(font_.get());
  const Size block = measure(font_.get(), lines);
  const Surface sheet(needed_to(
      "make room for a text", SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(block.width) + 2 * outline,
                                                             static_cast<int>(block.height) + 2 * outline, 32,
                                                             SDL_PIXELFORMAT_ARGB8888)));
  for (const auto& [colour, swell] : {std::pair{ink, outline}, std::pair{paper, 0}}) {
    TTF_SetFontOutline(font_.get(), swell);
    int top = outline - swell;
    for (const std::string& line : lines) {
      // A line of characters that have no width gives no surface.
      if (const Surface letters{TTF_RenderUTF8_Blended(font_.get(), line.c_str(), to_sdl(colour))}) {
        SDL_Rect at{(sheet->w - letters->w) / 2, top, 0, 0};
        if (swell > 0) SDL_SetSurfaceBlendMode(letters.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(letters.get(), nullptr, sheet.get(), &at);
      }
      top += line_height;
    }
  }
  return {canvas_.upload(*sheet), {sheet->w / canvas_.scale(), sheet->h / canvas_.scale()}};
}

}  // namespace zorvel
