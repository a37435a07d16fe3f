/*
 * Checks the path from raw input to what a frame of the game gets, and the services around it.
 * Button and pointer changes go into an InputQueue and come out one frame at a time by take, with
 * the pointer mapped back from window to room. Tables of cases then cover where the window lies on
 * a screen and which presses close a dialog. The rest feeds time to the frame clock, loads and
 * takes adverts, and reads from stderr why an address is refused.
 */
#include <array>
#include <string>

#include "platform/dialog.hpp"
#include "platform/frame_clock.hpp"
#include "platform/input_queue.hpp"
#include "platform/services.hpp"
#include "platform/viewport.hpp"
#include "support/scene.hpp"

namespace zorvel {
namespace {

/// A character for each of the next frames: # while the button is held.
std::string holds(InputQueue& queue, Button button, int frames) {
  // Each take uses up a frame of the queue, so a later call goes on where this one stopped.
  std::string pattern;
  while (frames-- > 0) pattern += queue.take(Turn()).holds(button) ? '#' : '.';
  return pattern;
}

// Five changes of one button need five frames, since a frame holds one state of it; the sixth
// frame shows the last press still held.
TEST(InputQueue, TapsAndGapsShorterThanAFrameEachGetOne) {
  InputQueue queue;
  for (const bool down : {true, false, true, false, true}) queue.change(Button::primary, down);
  EXPECT_EQ(holds(queue, Button::primary, 6), "#.#.##");
}

// Had the stray release taken a frame of its own, the first take would hold no button.
TEST(InputQueue, DifferentButtonsShareAFrameAndAStrayReleaseCostsNone) {
  InputQueue queue;
  queue.change(Button::primary, false);
  queue.change(Button::up, true);
  queue.change(Button::primary, true);
  EXPECT_EQ(queue.take(Turn()).buttons, Input().set(Button::up).set(Button::primary).buttons);
}

// The press takes the first frame and the release the second, each with the place the pointer had
// at that moment. The last move shows only in the third, when no change is waiting.
TEST(InputQueue, AClickCountsWhereItWasMade) {
  InputQueue queue;
  queue.point_at({10, 20});
  queue.change(Button::primary, true);
  queue.point_at({30, 40});
  queue.change(Button::primary, false);
  queue.point_at({50, 60});
  for (const Vec place : {Vec{10, 20}, Vec{30, 40}, Vec{50, 60}})
    EXPECT_EQ(queue.take(Turn()).pointer, place);
}

// The first take uses the first press, which leaves a release and a second press waiting. Letting
// go drops both, so that no late tap comes through, and moves the pointer off everything.
TEST(InputQueue, LettingGoClicksOnNothingAndDropsWaitingTaps) {
  InputQueue queue;
  queue.point_at(view_centre);
  for (const bool down : {true, false, true}) queue.change(Button::primary, down);
  queue.take(Turn());
  queue.let_go();
  EXPECT_EQ(queue.take(Turn()), (Input{.pointer = InputQueue::nowhere}));
  EXPECT_EQ(holds(queue, Button::primary, 3), "...");
}

// In the first case the view is 1280 by 720 and the scale 640 / 1280 = 0.5, so the picture is 360
// high with bars of (1000 - 360) / 2 = 320. The point (50, 330) then gives 50 / 0.5 = 100 and (330
// - 320) / 0.5 = 20. The last angle, 420, is more than a full turn and acts as 60.
TEST(Pointer, UndoesTheLetterboxAndTheTurn) {
  const struct {
    Size window;
    double angle;
    Vec in_window, in_room;
  } cases[] = {
      {{640, 1000}, 0, {50, 330}, {100, 20}},      // bars above and below
      {{3000, 1440}, 0, {420, 40}, {100, 20}},     // bars at the sides
      {{1280, 720}, 90, {640, 260}, {740, 360}},   // what lies ahead shows above the centre
      {{640, 1000}, 180, {50, 330}, {1180, 700}},  //
      {{1280, 720}, 420, {690, 273.4}, {740, 360}},
  };
  for (const auto& [window, angle, in_window, in_room] : cases) {
    InputQueue queue;
    queue.point_at(Letterbox(window).to_view(in_window));
    EXPECT_LT((queue.take(Turn(angle)).pointer - in_room).length(), 0.01) << angle;
  }
}

// Arrays compare all four numbers at once and print them when they differ.
std::array<int, 4> sides(const ScreenBox& box) { return {box.x, box.y, box.width, box.height}; }

constexpr WindowFrame none;
// Left, top, right and bottom: it adds 2 to a window's width and 25 to its height.
constexpr WindowFrame slim{1, 20, 1, 5};

// The size goes down to whole steps of 16 by 9. With the slim frame, 1024x768 leaves 1022 by 743,
// which holds 63 steps: 1008 by 567. Centred in what is left, it starts at 1 + 14 / 2 = 8 and 20 +
// 176 / 2 = 108. Where even 320 by 180 does not fit, the window keeps that size and starts just
// inside the frame's top left, so its title stays in reach.
TEST(Window, LiesWithItsFrameInTheScreensUsableAreaAndIsAsLargeAsItHoldsUpToTheView) {
  const struct {
    const char* screen;
    ScreenBox area;
    WindowFrame frame;
    ScreenBox window;
  } cases[] = {
      {"1024x768", {0, 0, 1024, 768}, none, {0, 96, 1024, 576}},
      {"1024x768, framed", {0, 0, 1024, 768}, slim, {8, 108, 1008, 567}},
      {"1366x768 less a panel", {0, 0, 1366, 736}, none, {43, 8, 1280, 720}},
      {"1366x768 less a panel, framed", {0, 0, 1366, 736}, {4, 28, 4, 4}, {59, 29, 1248, 702}},
      {"1280x720", {0, 0, 1280, 720}, none, {0, 0, 1280, 720}},
      {"1280x720, framed", {0, 0, 1280, 720}, slim, {24, 21, 1232, 693}},
      {"1920x1080, framed", {0, 0, 1920, 1080}, slim, {320, 187, 1280, 720}},
      {"a second screen with panels at the left and top", {1980, 30, 1024, 600}, none, {1980, 42, 1024, 576}},
      {"a screen smaller than the least window", {0, 0, 300, 160}, slim, {1, 20, 320, 180}},
  };
  for (const auto& [screen, area, frame, window] : cases) {
    EXPECT_EQ(sides(window_within(area, frame)), sides(window)) << screen;
  }
}

// The least window with the slim frame needs 322 by 205, so an area 204 high is given up for the
// whole screen. On the tiny screen the whole would not hold it either, and the usable area stays.
TEST(Window, GoesByTheWholeScreenWhereItsUsableAreaCannotHoldTheLeastWindow) {
  const ScreenBox large{0, 0, 1920, 1080};
  const ScreenBox tiny{0, 0, 300, 160};
  const struct {
    const char* usable;
    ScreenBox screen;
    ScreenBox area;
    WindowFrame frame;
    ScreenBox chosen;
  } cases[] = {
      {"the screen less a panel", large, {0, 0, 1920, 1040}, slim, {0, 0, 1920, 1040}},
      {"off the screen, which leaves nothing of it", large, {0, 0, 0, 0}, none, large},
      {"a strip along the top", large, {0, 0, 1920, 100}, none, large},
      {"a strip along the left", large, {0, 0, 300, 1080}, none, large},
      {"just the least window", large, {50, 60, 320, 180}, none, {50, 60, 320, 180}},
      {"just the least window, but framed", large, {50, 60, 320, 180}, slim, large},
      {"just the least window with its frame", large, {50, 60, 322, 205}, slim, {50, 60, 322, 205}},
      {"a row short of the least window with its frame", large, {50, 60, 322, 204}, slim, large},
      {"on a screen smaller than the least window", tiny, {0, 20, 300, 140}, slim, {0, 20, 300, 140}},
  };
  for (const auto& [usable, screen, area, frame, chosen] : cases) {
    EXPECT_EQ(sides(area_for_window(screen, area, frame)), sides(chosen)) << usable;
  }
}

gesture::Change key(SDL_Keycode code, bool down = true) {
  // Zeroed, so that the event is no key repeat and carries no modifiers.
  SDL_KeyboardEvent event{};
  event.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.keysym.sym = code;
  return change_of(event);
}

// OK spans 520 to 760 across and 400 to 460 down, and the clicks near its edges lie a pixel or two
// to either side of them. Keys that answer a message do so with the pointer far off, while other
// keys are tried with it on OK, to show that the place alone answers nothing. Releases close
// neither dialog, so letting go of a press made earlier cannot dismiss one.
TEST(Dialog, AMessageGoesOnlyAtItsOkAndTheAdvertAtAnyPress) {
  const Dialog message = event::Message{"BYE :v"};
  const Dialog advert = event::ShowAdvert{};
  const gesture::Change click{Button::primary, true};
  // Where the box shows its OK, 240 by 60 pixels below the middle of the view.
  const Vec ok{640, 430};
  const Vec far{100, 650};
  const struct {
    const char* press;
    const Dialog& dialog;
    gesture::Change change;
    Vec pointer;
    bool answered;
  } cases[] = {
      {"Return", message, key(SDLK_RETURN), far, true},
      {"keypad Enter", message, key(SDLK_KP_ENTER), far, true},
      {"Space", message, key(SDLK_SPACE), far, true},
      {"Escape", message, key(SDLK_ESCAPE), far, true},
      {"the release of Return", message, key(SDLK_RETURN, false), far, false},
      {"a key of no use", message, key(SDLK_x), ok, false},
      {"the game's Up", message, key(SDLK_UP), ok, false},
      {"the game's Backspace", message, key(SDLK_BACKSPACE), ok, false},
      {"a click on OK", message, click, ok, true},
      {"a click on OK's top left corner", message, click, {521, 401}, true},
      {"a click on OK's bottom right corner", message, click, {759, 459}, true},
      {"a click just above OK", message, click, {640, 398}, false},
      {"a click just left of OK", message, click, {518, 430}, false},
      {"a click far from the box", message, click, far, false},
      {"the right button on OK", message, {Button::secondary, true}, ok, false},
      {"the middle button on OK", message, {std::nullopt, true}, ok, false},
      {"the release of a click on OK", message, {Button::primary, false}, ok, false},
      {"a key of no use", advert, key(SDLK_x), far, true},
      {"a click anywhere", advert, click, far, true},
      {"the right button anywhere", advert, {Button::secondary, true}, far, true},
      {"the release of a key", advert, key(SDLK_x, false), far, false},
  };
  for (const auto& [press, dialog, change, pointer, answered] : cases) {
    EXPECT_EQ(closes(dialog, change, pointer), answered)
        << press << (std::holds_alternative<event::Message>(dialog) ? " on a message" : " on the advert");
  }
}

// Each rate runs for 100 seconds, which makes 3000 frames. Progress is added because rounding may
// leave the last frame just short of done.
TEST(FrameClock, RunsThirtyFramesASecondOnAnyDisplay) {
  for (const int rate : {24, 60, 75, 144}) {
    FrameClock clock;
    int frames = 0;
    for (int picture = 0; picture < 100 * rate; ++picture) frames += clock.advance(Seconds(1.0 / rate));
    EXPECT_NEAR(frames + clock.progress(), 3000, 0.001) << rate;
  }
}

// Five seconds would be 150 frames, but at most two run. The next 0.01 seconds is less than a
// frame's 1/30, so it gives none unless the stall's time was carried over.
TEST(FrameClock, AStallDropsTime) {
  FrameClock clock;
  EXPECT_LE(clock.advance(Seconds(5)), 2);
  EXPECT_EQ(clock.advance(Seconds(0.01)), 0);
}

TEST(Adverts, EachShowNeedsALoad) {
  Adverts adverts;
  EXPECT_FALSE(adverts.take());
  adverts.load();
  EXPECT_TRUE(adverts.take());
  EXPECT_FALSE(adverts.take());
}

// The pattern must match the whole output, with its one line break at the end, so a second line
// would fail.
TEST(Pages, AnAddressThatIsNotTheWebsIsRefusedInOneLine) {
  testing::internal::CaptureStderr();
  open_page("file:///etc/passwd");
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::MatchesRegex("[^\n]*file:///etc/passwd[^\n]*\n"));
}

// Bytes unfit to print become one question mark each: the format character is three bytes in
// UTF-8, hence three marks. The long address has 14 + 3000 = 3014 bytes and is cut after 80, so
// that the line stays short.
TEST(Pages, TheLineNamesWhyAnAddressIsRefused) {
  const std::string long_address = "https://a.org/" + std::string(3000, 'b');
  const std::pair<std::string, std::string> cases[] = {
      {"https://example.invalid/a b", R"("https://example.invalid/a b": it holds a space)"},
      {"https://a.org/\u202egpj.exe",
       R"("https://a.org/???gpj.exe": it holds a control or format character)"},
      {"https://a.org/\xff", R"("https://a.org/?": it is not valid UTF-8)"},
      {long_address, '"' + long_address.substr(0, 80) + R"(...": it is longer than 2048 bytes)"},
      {"ftp://a.org/", R"("ftp://a.org/": it is not an http or https address)"},
  };
  for (const auto& [address, line] : cases) {
    testing::internal::CaptureStderr();
    open_page(address);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "will not open " + line + "\n");
  }
}

}  // namespace
}  // namespace zorvel
