#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/canvas.hpp"

namespace zorvel {

/// Writes texts, light with an ink outline, which reads on any ground.
class Lettering {
 public:
  explicit Lettering(Canvas& canvas);

  /// Centres the lines of `text` in `place`, as large as fits but no larger than `largest`.
  void write(std::string_view text, const Box& place, double largest, const Paint& paint = {});

  /// Drops the texts written so far, which were made for the canvas's scale at the time.
  void forget() { written_.clear(); }

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  struct Text {
    Texture texture;
    Size size;
  };

  Text set(const std::string& text, Size space, double largest);
  Text lay(const std::vector<std::string>& lines, int pixels, Size block, double stretch);
  /// Sets the font in the size, and measures the lines in it.
  Size use_size(int pixels, const std::vector<std::string>& lines);

  Canvas& canvas_;
  Library library_;
  Owned<TTF_Font, TTF_CloseFont> font_;
  std::map<std::tuple<std::string, long, long>, Text> written_;  ///< By text and the space for it.
};

}  // namespace zorvel
