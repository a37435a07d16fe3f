#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <variant>

#include "platform/frame_clock.hpp"
#include "platform/sdl.hpp"
#include "platform/viewport.hpp"
#include "world/input.hpp"

namespace zorvel {

/// What the player does at the window.
namespace gesture {

struct Point {
  Vec at;  ///< In view coordinates.
};
struct Change {
  std::optional<Button> button;  ///< Nothing for a key that the game does not know.
  bool down = false;
  /// Return, keypad Enter, Space or Escape: the keys that answer a dialog's one button, whether or
  /// not the game has a use for them too.
  bool confirms = false;
};
struct Close {};

}  // namespace gesture

using Gesture = std::variant<gesture::Point, gesture::Change, gesture::Close>;

/// A key going down or up.
gesture::Change change_of(const SDL_KeyboardEvent& key);

class Window {
 public:
  /// Throws if there is no display.
  Window(const std::filesystem::path& icon, bool fullscreen);

  SDL_Renderer& renderer() { return *renderer_; }

  /// The next of those that are waiting.
  std::optional<Gesture> poll();
  /// Whether a Close is among them, or has just been asked for. It stays for poll() to return.
  bool is_asked_to_close();
  /// Minimised, or left for another window. One that never had the focus has not been left.
  bool is_unattended() const;

  /// Shows what was drawn, and returns when the display is about ready for more.
  void present();

 private:
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { SDL_Quit(); }
  };

  /// The whole of the first screen, where a centred window opens, and what its panels leave of it.
  struct Screen {
    ScreenBox whole;
    ScreenBox usable;
  };
  /// Kept while the window manager may yet tell its frame.
  struct FrameWatch {
    Screen screen;
    /// Set at the first read of events, so that a long load takes none of the window manager's while.
    std::optional<std::chrono::steady_clock::time_point> ends;
  };

  WindowFrame frame() const;
  void fit_in_frame(const Screen& screen, const WindowFrame& frame);
  void watch_frame(const std::optional<Gesture>& gesture);
  std::optional<Gesture> translate(const SDL_Event& event);
  void note(const SDL_WindowEvent& event);
  gesture::Point point_at(int x, int y) const;
  Seconds display_period() const;

  Library library_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Renderer renderer_;
  std::optional<Gesture> waiting_;
  std::chrono::steady_clock::time_point last_shown_;
  bool focus_lost_ = false;
  std::optional<FrameWatch> frame_watch_;
};

}  // namespace zorvel
