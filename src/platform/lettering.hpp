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
///
/// A text is laid once and kept while it goes on being drawn. However many texts a room holds, and however
/// large, what is kept stays within a budget: no text keeps more pixels than can show, what has not been
/// drawn for a while is dropped, and the texts that have not been drawn for longest make way for new ones.
class Lettering {
 public:
  explicit Lettering(Canvas& canvas);

  /// Centres the lines of `text` in `place`, as large as fits but no larger than `largest`.
  void write(std::string_view text, const Box& place, double largest, const Paint& paint = {});

  /// Drops what has not been written for a while. To be called once a frame.
  void tidy();
  /// Drops the texts written so far, which were made for the canvas's scale at the time.
  void forget();

  /// What the texts kept cost in textures: their pixels, as the renderer tells them, four bytes each.
  std::size_t texture_bytes() const;
  /// How many times a text has been laid, which is the costly part of writing it.
  long times_laid() const { return times_laid_; }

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
    std::size_t bytes = 0;  ///< What keeping it costs, its key included.
    int frames_unused = 0;
  };
  using Key = std::tuple<std::string, long, long>;  ///< The text and the space for it.

  Text set(const std::string& text, Size space, double largest);
  Text lay(const std::vector<std::string>& lines, int pixels, Size block, double stretch);
  /// Sets the font in the size, and measures the lines in it.
  Size use_size(int pixels, const std::vector<std::string>& lines);
  /// Drops the texts unused for longest until `bytes` more fit in the budget, but none drawn in this frame.
  bool make_room(std::size_t bytes);

  Canvas& canvas_;
  Library library_;
  Owned<TTF_Font, TTF_CloseFont> font_;
  std::map<Key, Text> written_;
  std::size_t bytes_kept_ = 0;  ///< The sum of the texts' bytes.
  long times_laid_ = 0;
};

}  // namespace zorvel
