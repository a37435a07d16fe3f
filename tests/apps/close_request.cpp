// Apart from the tests, for Xlib's names would clash with theirs.

#include <X11/Xlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zorvel {

void ask_to_close(const std::string& display, unsigned long window) {
  const std::unique_ptr<Display, int (*)(Display*)> server(XOpenDisplay(display.c_str()), XCloseDisplay);
  if (!server) throw std::runtime_error("cannot reach the display " + display);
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

}  // namespace zorvel
