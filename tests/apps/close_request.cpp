// Apart from the tests, for Xlib's names would clash with theirs.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>

namespace zorvel {

namespace {

// Sends two kinds of request to an X server, each over a connection of its own: one asks a window
// to close, the other publishes on the root window the area that is left for windows. The
// connection closes itself on every way out, a throw included, and each request is pushed out to
// the server before that happens.
std::unique_ptr<Display, int (*)(Display*)> server_of(const std::string& display) {
  std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!server) throw std::runtime_error("cannot reach the display " + display);
  return server;
}

}  // namespace

void ask_to_close(const std::string& display, unsigned long window) {
  const auto server = server_of(display);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(server.get(), "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(server.get(), "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  if (XSendEvent(server.get(), window, False, NoEventMask, &event) == 0) {
    throw std::runtime_error("cannot ask a window to close");
  }
  XFlush(server.get());
}

void leave_for_windows(const std::string& display, const std::array<long, 4>& area) {
  const auto server = server_of(display);
  // Format 32 makes Xlib read an array of long, however wide a long is, so the area must be held
  // in that type.
  XChangeProperty(server.get(), DefaultRootWindow(server.get()),
                  XInternAtom(server.get(), "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(area.data()), static_cast<int>(area.size()));
  XSync(server.get(), False);
}

}  // namespace zorvel
