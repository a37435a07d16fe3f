#pragma once

#include <SDL_ttf.h>

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas.hpp"

namespace zorvel {

/// Writes texts, light with an ink outline, which reads on any ground.
///
/// A text is laid once and kept while it goes on being drawn. However many texts a room holds, and however
/// large, what is kept stays within a budget: no text keeps more pixels than can show, what has not been
/// drawn for a while is dropped, and the texts that have not been drawn for longest make way for new ones.
/// When more texts are in sight than the budget holds at their full size, each is laid with no more than
/// its share of the budget, and stretched, so that all of them stay kept rather than being laid afresh in
/// every frame.
class Lettering {
 public:
  /// For all the texts kept. A text keeps no more pixels than the output has, so this holds some four that
  /// fill a screen of 4K and thirty that fill one of 720 lines, and twice the most that any texture may
  /// cost. A level, the menu and all the panels together keep less than a megabyte.
  static constexpr std::size_t usual_budget = std::size_t{128} << 20U;

  explicit Lettering(Canvas& canvas, std::size_t budget = usual_budget);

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
  /// How much text, in bytes, the font has measured or drawn so far: what laying the texts cost it.
  std::size_t bytes_shaped() const { return bytes_shaped_; }

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  struct Text {
    Texture texture{};
    Size size{};  ///< Of the lines' boxes, which are centred in the text's place.
    /// How far the texture reaches past them, above and below, with marks that rise or hang past the lines.
    double above = 0;
    double below = 0;
    /// Only where it shows, to tell it from another text of the same digest; a text that cannot show
    /// keeps no copy, so that even very many long ones cost little to keep.
    std::string text{};
    std::size_t bytes = 0;  ///< What keeping it costs, its copy included.
    int frames_unused = 0;
    long picture = -1;  ///< The last it was drawn in.
  };
  /// The space for a text, and a digest of the text, which is found without comparing it with others.
  struct Key {
    long width;
    long height;
    std::size_t length;
    std::size_t digest;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return key.digest ^ (std::hash<long>{}(key.width) * 31U + std::hash<long>{}(key.height));
    }
  };

  /// Rows above and below.
  struct Reach {
    int above = 0;
    int below = 0;
  };
  /// The lines' boxes, one under the other, and how far past them, at most, the font renders their letters.
  struct Block {
    Size size;
    Reach reach;
  };

  /// No larger than `most_bytes`.
  Text set(std::string_view text, Size space, double largest, std::size_t most_bytes);
  /// With no more than `room` of what reaches past the block, which shows only so far.
  Text lay(const std::vector<std::string>& lines, int pixels, const Block& block, double stretch, Reach room);
  /// The first of the `rows` of a line's box in `letters`, the line rendered in the font's present size.
  int box_top(const std::string& line, const SDL_Surface& letters, Colour colour, int rows);
  /// Sets the font in the size, and measures the lines in it; nothing if one is wider than `widest`, or
  /// once the picture is given up.
  std::optional<Block> use_size(int pixels, const std::vector<std::string>& lines,
                                double widest = std::numeric_limits<double>::infinity());
  /// The size of a line's rendering in the font's present size, or nothing if it is wider than `widest`, or
  /// once the picture is given up.
  std::optional<Size> size_within(const std::string& line, double widest);
  std::optional<Size> size_of(const std::string& line);
  /// Counts what the font was handed, and asks whether to give up after each so much of it: one long text
  /// may take long.
  void shaped(std::size_t bytes);
  /// What each of the texts in sight may cost, so that all of them fit in the budget at once.
  std::size_t share() const;
  /// Drops the texts unused for longest until `bytes` more fit in the budget. Of those in sight it drops
  /// only the ones that cost more than their share, which are laid again within it.
  bool make_room(std::size_t bytes);

  Canvas& canvas_;
  Library library_;
  Owned<TTF_Font, TTF_CloseFont> font_;
  std::size_t budget_;
  std::unordered_map<Key, Text, KeyHash> written_;
  std::size_t bytes_kept_ = 0;  ///< The sum of the texts' bytes.
  long times_laid_ = 0;
  std::size_t bytes_shaped_ = 0;
  std::size_t bytes_unasked_ = 0;  ///< Shaped since the canvas was last asked.
  /// Counts the pictures that have texts. The game may run frames with no picture between them, which
  /// say nothing of what is in sight, so the texts in sight are those of this picture and the last.
  long picture_ = 0;
  int in_sight_ = 0;               ///< The different texts written so far in this picture.
  int in_sight_last_picture_ = 0;  ///< And in the whole of the last.
  /// Whether texts in sight had to make way for others, in this picture or the last, so that each is
  /// laid within its share.
  bool pressed_ = false;
  bool pressed_last_picture_ = false;
};

}  // namespace zorvel
