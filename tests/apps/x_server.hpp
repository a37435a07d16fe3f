/// What the tests do to the X server, and read from it, as a window manager would: with Xlib, whose names
/// would clash with theirs, kept apart in x_server.cpp.
#pragma once

#include <array>
#include <string>

#include "platform/viewport.hpp"

namespace zorvel {

/// Where a window lies.
struct WindowPlace {
  ScreenBox area;    ///< What the panels leave of the screen for windows: all of it, where none is told.
  ScreenBox inside;  ///< The window itself.
  ScreenBox framed;  ///< With the frame that its window manager tells around it.
};

/// As a window manager asks a window to close when its close button is pressed.
void ask_to_close(const std::string& display, unsigned long window);
/// As a window manager tells what its panels leave of the screen for windows: x, y, width and height.
void leave_for_windows(const std::string& display, const std::array<long, 4>& area);
/// As a window manager tells the frame that it puts around a window: left, right, top and bottom.
void tell_frame(const std::string& display, unsigned long window, const std::array<long, 4>& frame);
/// Whether a window manager runs there and has told what it leaves for windows.
bool has_window_manager(const std::string& display);
WindowPlace window_place_of(const std::string& display, unsigned long window);

}  // namespace zorvel
