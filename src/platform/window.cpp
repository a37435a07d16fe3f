#include "platform/window.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/drawing.hpp"
#include "platform/viewport.hpp"

namespace zorvel {
namespace {

constexpr Size icon_size{128, 128};
constexpr int usual_refresh_rate = 60;
/// A window manager that tells its frame late does so within moments; one that has not by then tells none.
constexpr std::chrono::seconds time_to_tell_frame{2};

constexpr std::pair<SDL_Keycode, Button> keys[] = {
    {SDLK_BACKSPACE, Button::backspace},
    {SDLK_LCTRL, Button::control},
    {SDLK_RCTRL, Button::control},
    {SDLK_ESCAPE, Button::escape},
    {SDLK_UP, Button::up},
    {SDLK_DELETE, Button::del},
    {SDLK_0, Button::digit0},
    {SDLK_a, Button::a},
    {SDLK_s, Button::s},
};

constexpr SDL_Keycode confirming_keys[] = {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE, SDLK_ESCAPE};

std::optional<Button> button_of(const SDL_KeyboardEvent& event) {
  for (const auto& [key, button] : keys) {
    if (key == event.keysym.sym) return button;
  }
  return std::nullopt;
}

ScreenBox screen_box(const SDL_Rect& rectangle) {
  return {rectangle.x, rectangle.y, rectangle.w, rectangle.h};
}

std::optional<Button> button_of(const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) return Button::primary;
  if (event.button == SDL_BUTTON_RIGHT) return Button::secondary;
  return std::nullopt;
}

}  // namespace

gesture::Change change_of(const SDL_KeyboardEvent& key) {
  return {button_of(key), key.state == SDL_PRESSED, std::ranges::count(confirming_keys, key.keysym.sym) > 0};
}

Window::Library::Library() {
  // Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
  // The user's own SDL_VIDEODRIVER goes before this.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                          SDL_HINT_DEFAULT);
  // A finger is the primary button.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_to("open a display");
}

Window::Window(const std::filesystem::path& icon, bool fullscreen) {
  const Surface icon_picture = Drawing(icon).rasterise("image-0", box_of(icon_size), {1, 1});
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
  SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(view_size.width),
                 static_cast<int>(view_size.height)};
  // Of the first screen, where a centred window opens. A full screen one has no need of it.
  std::optional<Screen> screen;
  if (fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On X a window manager makes the window fill the screen. Where none runs, the window keeps the place
    // that it was made with, while SDL takes it to be the screen's size and lays the picture and the pointer
    // out for that; so it is made on the whole of the first screen, where a centred one goes, from the start.
    if (SDL_Rect whole; SDL_GetDisplayBounds(0, &whole) == 0) place = whole;
  } else if (SDL_Rect whole, usable;
             SDL_GetDisplayBounds(0, &whole) == 0 && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    screen = Screen{screen_box(whole), screen_box(usable)};
    // A screen that holds the whole view keeps it centred on the screen.
    if (const ScreenBox inside = window_within(area_for_window(screen->whole, screen->usable, {}), {});
        inside.width < place.w)
      place = {inside.x, inside.y, inside.width, inside.height};
  }
  window_.reset(
      needed_to("open a window", SDL_CreateWindow("Zorvel", place.x, place.y, place.w, place.h, flags)));
  // SDL may replace the window to suit the renderer, so it is shown only afterwards.
  renderer_.reset(
      needed_to("draw in the window", SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC)));
  SDL_SetWindowIcon(window_.get(), icon_picture.get());
  SDL_SetWindowMinimumSize(window_.get(), least_window.width, least_window.height);
  // Otherwise holding A or S could bring up an input method's accents.
  SDL_StopTextInput();
  SDL_ShowWindow(window_.get());
  if (!screen) return;
  // A window manager frames the window as it shows it, and only then does SDL learn the frame, from the
  // events that the showing brought.
  SDL_PumpEvents();
  const WindowFrame told = frame();
  fit_in_frame(*screen, told);
  if (told == WindowFrame{}) frame_watch_ = FrameWatch{.screen = *screen, .ends = std::nullopt};
}

/// Without a window manager there is no frame, and SDL says so with nothing on every side; so it does too
/// until the window manager has told it.
WindowFrame Window::frame() const {
  WindowFrame frame;
  SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right);
  return frame;
}

/// A window that the frame, or a panel beside a centred one, takes out of the area is made to fit with it.
void Window::fit_in_frame(const Screen& screen, const WindowFrame& frame) {
  const ScreenBox area = area_for_window(screen.whole, screen.usable, frame);
  ScreenBox inside;
  SDL_GetWindowPosition(window_.get(), &inside.x, &inside.y);
  SDL_GetWindowSize(window_.get(), &inside.width, &inside.height);
  if (area.holds(frame.around(inside))) return;
  inside = window_within(area, frame);
  SDL_SetWindowSize(window_.get(), inside.width, inside.height);
  SDL_SetWindowPosition(window_.get(), inside.x, inside.y);
}

std::optional<Gesture> Window::poll() {
  std::optional<Gesture> gesture = std::exchange(waiting_, std::nullopt);
  for (SDL_Event event; !gesture && SDL_PollEvent(&event);) gesture = translate(event);
  if (frame_watch_) watch_frame(gesture);
  return gesture;
}

/// Some window managers tell their frame only a moment after they show the window, others never. A frame
/// told late is fitted once, as soon as it is known from the events just read; but not after the player's
/// first press or key, nor a while after the first read, lest a window that the player has moved or sized
/// be taken back.
void Window::watch_frame(const std::optional<Gesture>& gesture) {
  const auto now = std::chrono::steady_clock::now();
  if (!frame_watch_->ends) frame_watch_->ends = now + time_to_tell_frame;
  const auto* change = gesture ? std::get_if<gesture::Change>(&*gesture) : nullptr;
  const bool has_begun = change && change->down;
  const WindowFrame told = frame();
  const bool is_told = told != WindowFrame{};
  if (is_told) fit_in_frame(frame_watch_->screen, told);
  if (is_told || has_begun || now > *frame_watch_->ends) frame_watch_.reset();
}

/// SDL turns SIGINT and SIGTERM into the same event as a close, when it next takes in events.
bool Window::is_asked_to_close() {
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
}

std::optional<Gesture> Window::translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return gesture::Close{};
    case SDL_MOUSEMOTION:
      return point_at(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A finger comes down with no motion before it.
      waiting_ = gesture::Change{button_of(event.button), event.button.state == SDL_PRESSED};
      return point_at(event.button.x, event.button.y);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return std::nullopt;
      return change_of(event.key);
    case SDL_WINDOWEVENT:
      note(event.window);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void Window::note(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost_ = true;
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) focus_lost_ = false;
}

/// The pointer comes in the window's own units, which on a dense screen are not its pixels.
gesture::Point Window::point_at(int x, int y) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Letterbox letterbox({static_cast<double>(width), static_cast<double>(height)});
  return {letterbox.to_view({static_cast<double>(x), static_cast<double>(y)})};
}

bool Window::is_unattended() const {
  return focus_lost_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Seconds Window::display_period() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return Seconds(1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usual_refresh_rate));
}

void Window::present() {
  SDL_RenderPresent(renderer_.get());
  // With vsync this time has passed already. It is a little short, so as never to miss a refresh.
  std::this_thread::sleep_until(last_shown_ + 0.95 * display_period());
  last_shown_ = std::chrono::steady_clock::now();
}

}  // namespace zorvel
