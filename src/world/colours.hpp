/*
 * Packs colours into single integers at compile time and gives names to a fixed palette.
 */
#pragma once

#include <cstdint>

namespace zorvel {

/// Red in the low byte, then green, then blue.
using Colour = std::uint32_t;

// Each part must lie in 0 to 255, since nothing is masked and a larger red would spill into green.
// The shifts bind before the ors: rgb(255, 128, 0) is 255 + 32768 = 0x80FF.
constexpr Colour rgb(Colour red, Colour green, Colour blue) { return red | green << 8U | blue << 16U; }

namespace colour {
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour grey = rgb(192, 192, 192);
inline constexpr Colour red = rgb(255, 0, 0);
inline constexpr Colour yellow = rgb(255, 255, 0);
inline constexpr Colour light_yellow = rgb(255, 255, 128);
inline constexpr Colour lime = rgb(128, 255, 0);
inline constexpr Colour green = rgb(0, 255, 0);
inline constexpr Colour cyan = rgb(0, 255, 255);
inline constexpr Colour light_cyan = rgb(128, 255, 255);
// As a number this is 0xFF8000, the reverse of the web order 0x0080FF.
inline constexpr Colour azure = rgb(0, 128, 255);
inline constexpr Colour deep_blue = rgb(0, 64, 128);
inline constexpr Colour violet = rgb(128, 0, 255);
inline constexpr Colour purple = rgb(120, 28, 170);
inline constexpr Colour magenta = rgb(255, 0, 255);
inline constexpr Colour pink = rgb(255, 98, 255);
}  // namespace colour

}  // namespace zorvel
