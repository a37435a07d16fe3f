#pragma once

#include <cstdint>

#include "world/geometry.hpp"

namespace zorvel {

/// The pointer's two buttons, then the keys by ascending key code.
enum class Button : std::uint8_t { primary, secondary, backspace, control, escape, up, del, digit0, a, s };
inline constexpr int button_count = static_cast<int>(Button::s) + 1;

enum class Edge : std::uint8_t { held, pressed, released };

/// All the input of one frame. Presses and releases are differences between two of these.
struct Input {
  std::uint16_t buttons = 0;
  Vec pointer;  ///< In room coordinates.

  constexpr bool holds(Button button) const { return (buttons & bit(button)) != 0; }

  constexpr Input& set(Button button, bool held = true) {
    buttons = static_cast<std::uint16_t>(held ? buttons | bit(button) : buttons & ~bit(button));
    return *this;
  }

  bool operator==(const Input&) const = default;

 private:
  static constexpr unsigned bit(Button button) { return 1U << static_cast<unsigned>(button); }
};

}  // namespace zorvel
