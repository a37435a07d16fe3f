#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/input_script.hpp"
#include "files/settings.hpp"
#include "flow/game.hpp"

namespace zorvel {

struct PlayPlan {
  Settings settings{};
  bool fullscreen = false;
  /// Played in place of the player's hands.
  const InputScript* script = nullptr;
  /// With a last frame the game runs by itself: it goes on unattended, and dialogs close after a moment.
  std::optional<std::int64_t> last_frame{};
  /// Is told the number of each frame that has run, and 0 at the start.
  std::function<void(std::int64_t)> on_frame{};
  /// Is asked all the while for news of trouble that play goes on through, such as a save that
  /// failed. The window shows it for a moment. It may come from another thread.
  std::function<std::optional<std::string>()> news{};
};

/// Plays a game that has just started, in a window, until it ends or the window is closed.
void play_in_window(Game& game, const PlayPlan& plan);

}  // namespace zorvel
