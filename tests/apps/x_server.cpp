/*
 * Reads and sets window properties over Xlib, each call on a connection of its own that closes
 * when the call returns. The three functions that read a place, look for a window manager or send
 * a message open it themselves, while the two that tell numbers share one setter. No state stays
 * here between calls: what the setter leaves on the X server is what a later reading finds there,
 * in the same order of numbers.
 */
#include "apps/x_server.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvel {

namespace {

std::unique_ptr<Display, int (*)(Display*)> server_of(const std::string& display) {
  std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!server) throw std::runtime_error("cannot reach the display " + display);
  return server;
}

/// The first so many numbers of a property, or none where the window lacks it.
std::vector<int> numbers_of(Display* server, Window window, const char* property, long count) {
  // A property that the window lacks comes back with format 0 and no data, so the list stays
  // empty.
  Atom type = None;
  int format = 0;
  unsigned long length = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  // The length is asked in units of 32 bits, so a longer property is cut at `count` and a shorter
  // one gives fewer numbers. Callers that index the list check its size first.
  XGetWindowProperty(server, window, XInternAtom(server, property, False), 0, count, False, AnyPropertyType,
                     &type, &format, &length, &left, &data);
  // Xlib hands 32-bit numbers over as longs.
  std::vector<int> numbers;
  if (format == 32) {
    const auto* longs = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < length; ++i) numbers.push_back(static_cast<int>(longs[i]));
  }
  // Freed whatever the format was, since Xlib allocates the data even where the numbers are not
  // taken.
  if (data) XFree(data);
  return numbers;
}

/// Sets a property of four numbers on a window, or on the screen where there is none.
void set_numbers(const std::string& display, std::optional<Window> window, const char* property,
                 const std::array<long, 4>& numbers) {
  const auto server = server_of(display);
  XChangeProperty(server.get(), window.value_or(DefaultRootWindow(server.get())),
                  XInternAtom(server.get(), property, False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(numbers.data()), static_cast<int>(numbers.size()));
  // Waits until the server has handled the change, so that a reading over another connection finds
  // it.
  XSync(server.get(), False);
}

}  // namespace

bool has_window_manager(const std::string& display) {
  const auto server = server_of(display);
  const Window root = DefaultRootWindow(server.get());
  return !numbers_of(server.get(), root, "_NET_SUPPORTING_WM_CHECK", 1).empty() &&
         !numbers_of(server.get(), root, "_NET_WORKAREA", 4).empty();
}

WindowPlace window_place_of(const std::string& display, unsigned long window) {
  const auto server = server_of(display);
  const Window root = DefaultRootWindow(server.get());
  WindowPlace place;
  if (const std::vector<int> area = numbers_of(server.get(), root, "_NET_WORKAREA", 4); area.size() == 4) {
    place.area = {area[0], area[1], area[2], area[3]};
  } else {
    const Screen* screen = DefaultScreenOfDisplay(server.get());
    place.area = {0, 0, WidthOfScreen(screen), HeightOfScreen(screen)};
  }
  XWindowAttributes attributes{};
  int x = 0;
  int y = 0;
  Window child = None;
  // The attributes give a position relative to the parent, which may be a frame, so the window's
  // own corner is translated to the root instead.
  if (XGetWindowAttributes(server.get(), window, &attributes) == 0 ||
      XTranslateCoordinates(server.get(), window, root, 0, 0, &x, &y, &child) == 0) {
    throw std::runtime_error("cannot find the window on the screen");
  }
  place.inside = {x, y, attributes.width, attributes.height};
  place.framed = place.inside;
  // Left, right, top and bottom.
  if (const std::vector<int> frame = numbers_of(server.get(), window, "_NET_FRAME_EXTENTS", 4);
      frame.size() == 4) {
    // A window at 100, 80 of 640 by 480 with extents 2, 3, 20, 4 is framed at 98, 60 with 645 by
    // 504.
    place.framed = {x - frame[0], y - frame[2], attributes.width + frame[0] + frame[1],
                    attributes.height + frame[2] + frame[3]};
  }
  return place;
}

void ask_to_close(const std::string& display, unsigned long window) {
  const auto server = server_of(display);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(server.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(server.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // Zero means only that the event could not be put in wire form; success does not say that the
  // window closes.
  if (XSendEvent(server.get(), window, False, NoEventMask, &event) == 0) {
    throw std::runtime_error("cannot ask a window to close");
  }
  XFlush(server.get());
}

void leave_for_windows(const std::string& display, const std::array<long, 4>& area) {
  set_numbers(display, std::nullopt, "_NET_WORKAREA", area);
}

void tell_frame(const std::string& display, unsigned long window, const std::array<long, 4>& frame) {
  set_numbers(display, window, "_NET_FRAME_EXTENTS", frame);
}

}  // namespace zorvel
