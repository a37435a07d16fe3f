#include "apps/window_test.hpp"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

#include "files/rooms.hpp"

namespace zorvel {
namespace {

/// Null if the frame holds none.
Json first(Kind kind, const Json& frame) {
  for (const Json& instance : frame["instances"]) {
    if (instance["kind"] == static_cast<int>(kind)) return instance;
  }
  return {};
}

auto has_event(const std::string& type) {
  return [type](const Json& frame) {
    return std::ranges::any_of(frame["events"], [&](const Json& event) { return event["type"] == type; });
  };
}

auto in_room(std::string_view room) {
  return [room](const Json& frame) { return frame["room"] == room && !has_event("room_start")(frame); };
}

auto lacks(Kind kind) {
  return [kind](const Json& frame) { return first(kind, frame).is_null(); };
}

auto rises(Kind kind) {
  return [kind](const Json& frame) { return !lacks(kind)(frame) && first(kind, frame)["vspeed"] < 0; };
}

/// Where a shipped screen has it.
Vec place_of(std::string_view screen, Kind kind, std::string_view leading_to = "") {
  static const Rooms rooms = load_rooms();
  for (const Placement& placement : rooms.at(find_room(rooms, screen).value()).placements) {
    if (placement.kind == kind && placement.room == leading_to) return placement.position;
  }
  throw std::runtime_error("the screen lacks " + std::string(name_of(kind)));
}

std::string pinned(const std::string& kind, int x, int y) {
  Json object = Json::parse(point(kind, x, y));
  for (const char* name : {"direction", "speed"}) {
    object["properties"].push_back({{"name", name}, {"type", "float"}, {"value", 0}});
  }
  return object.dump();
}

TEST_F(InAWindow, FromTheLoadingScreenThroughADeathToQuitting) {
  start({});
  await("the title", in_room("R_TITULO"));
  click(place_of("R_TITULO", object288));
  await("the menu", in_room(R_MENU_PRINCIPAL));
  click(place_of(R_MENU_PRINCIPAL, O_BOTON_SALA, "R_NIVEL_01"));
  await("the first level", in_room("R_NIVEL_01"));

  xdotool({"mousedown", "1"});
  await("a jump", rises(O_BALL));
  xdotool({"mouseup", "1"});
  await("a death", [](const Json& frame) { return frame["deaths"] > 0; });
  EXPECT_EQ(await("the restart", has_event("room_start"))["room"], "R_NIVEL_01");
  xdotool({"key", "Escape"});
  await("the menu again", in_room(R_MENU_PRINCIPAL));

  click(place_of(R_MENU_PRINCIPAL, object289));
  const int halted = await("the message", has_event("message"))["frame"];
  // Quit lies far from the box, which a click there leaves up; the fourth practice room's button lies
  // under its OK, and had the click that closes the box reached the game, that room would start.
  click(place_of(R_MENU_PRINCIPAL, object291));
  click(place_of(R_MENU_PRINCIPAL, O_BOTON_SALA, "R_PRACTICA_04"));
  EXPECT_TRUE(in_room(R_MENU_PRINCIPAL)(
      await("play to go on", [&](const Json& frame) { return frame["frame"] > halted + 30; })));
  click(place_of(R_MENU_PRINCIPAL, object291));
  await("the end", has_event("end"));
  EXPECT_EQ(game_->status(), 0);
  EXPECT_EQ(log(), "");
}

TEST_F(InAWindow, AMessageWaitsForItsOkOrAKeyThatMeansIt) {
  // A click on the title shows a message. Quit lies far from the box, and again under its OK: had
  // anything else closed the box, the second click on Quit would end the game, and so would the
  // release of the click on OK, had it reached the game. The box stands upright in a turned view too,
  // where the room's places lie elsewhere in the window.
  const struct {
    const char* view;
    std::string objects;
    int angle;
  } views[] = {
      {"upright",
       pinned("object289", 640, 120) + ',' + pinned("object291", 1100, 650) + ',' +
           pinned("object291", 560, 430),
       0},
      {"turned",
       point("O_EYES", 300, 300) + ',' + point("O_ROTACION_180", 300, 300) + ',' +
           pinned("object289", 640, 600) + ',' + pinned("object291", 180, 70) + ',' +
           pinned("object291", 720, 290),
       180},
  };
  // The key that closes the box; none for a click on its OK.
  const struct {
    const char* name;
    const char* key;
  } answers[] = {
      {"a click on OK", nullptr}, {"Return", "Return"}, {"keypad Enter", "KP_Enter"},
      {"Space", "space"},         {"Escape", "Escape"},
  };
  for (const auto& [view, objects, angle] : views) {
    start_resized(objects);
    await(std::string("the ") + view + " view",
          [&](const Json& frame) { return frame["view_angle"] == angle; });
    for (const auto& [name, key] : answers) {
      const std::string after = std::string(name) + " in the " + view + " view";
      click({640, 100});
      const int halted = await("the message before " + after, has_event("message"))["frame"];
      click({1100, 650});
      xdotool({"key", "x", "Up"});
      click({1100, 650});
      if (key) {
        xdotool({"key", key});
      } else {
        click({560, 430});
      }
      await("play to go on after " + after, [&](const Json& frame) { return frame["frame"] > halted + 30; });
    }
    EXPECT_EQ(game_->stop(), 0) << view;
    EXPECT_EQ(log(), "") << view;
  }
}

/// A screen larger than the view, where nothing but the game itself can make its window fill it.
class OnALargeScreen : public InAWindow {
 protected:
  static constexpr double scale = 1.5;
  OnALargeScreen() : InAWindow("1920x1080x24") {}

  /// Where the player sees a place of the view, on the screen rather than in the window.
  void click_on_screen(Vec place) {
    xdotool({"mousemove", std::to_string(std::lround(place.x * scale)),
             std::to_string(std::lround(place.y * scale)), "click", "1"});
  }
};

TEST_F(OnALargeScreen, FullscreenFillsItAndAClickStartsWhatItShows) {
  const struct {
    const char* renderer;
    Words choice;
  } renderers[] = {{"the usual renderer", {}}, {"the software renderer", {"SDL_RENDER_DRIVER=software"}}};
  for (const auto& [renderer, choice] : renderers) {
    start({"--fullscreen"}, choice);
    const int title = await("the title", in_room("R_TITULO"))["frame"];
    await("the title drawn", [&](const Json& frame) { return frame["frame"] > title + 5; });
    const Vec play = place_of("R_TITULO", object288);
    EXPECT_GT(lettered_share(Box::around(play * scale, {90, 30})), 0.05) << renderer;
    click_on_screen(play);
    await("the menu", in_room(R_MENU_PRINCIPAL));
    click_on_screen(place_of(R_MENU_PRINCIPAL, O_BOTON_SALA, "R_NIVEL_07"));
    EXPECT_EQ(await("a level", has_event("room_start"))["room"], "R_NIVEL_07") << renderer;
    EXPECT_EQ(game_->stop(), 0) << renderer;
  }
}

/// A screen that cannot hold the view, where the window is made as large as it holds.
class OnASmallScreen : public InAWindow {
 protected:
  OnASmallScreen() : InAWindow("1024x768x24") {}
};

TEST_F(OnASmallScreen, TheWindowSpansItInTheViewsProportionsAndAClickStartsWhatItShows) {
  start({});
  const int title = await("the title", in_room("R_TITULO"))["frame"];
  await("the title drawn", [&](const Json& frame) { return frame["frame"] > title + 5; });
  const std::map<std::string, int> middle_of_the_screen{
      {"X", 0}, {"Y", 96}, {"WIDTH", 1024}, {"HEIGHT", 576}};
  EXPECT_EQ(window_geometry(), middle_of_the_screen);
  constexpr double scale = 0.8;
  const Vec play = place_of("R_TITULO", object288);
  EXPECT_GT(lettered_share(Box::around(play * scale + Vec{0, 96}, {72, 24})), 0.05);
  view_at(scale, 0);
  click(play);
  await("the menu", in_room(R_MENU_PRINCIPAL));
  // At the right of the menu, which a window wider than the screen has cut off.
  click(place_of(R_MENU_PRINCIPAL, O_BOTON_SALA, "R_PRACTICA_08"));
  EXPECT_EQ(await("a practice room", has_event("room_start"))["room"], "R_PRACTICA_08");
  EXPECT_EQ(game_->stop(), 0);
}

/// A laptop's screen, on which a panel may leave less room than the view takes.
class OnALaptopsScreen : public InAWindow {
 protected:
  OnALaptopsScreen() : InAWindow("1366x768x24") {}
};

TEST_F(OnALaptopsScreen, TheWindowKeepsOffAPanelThatItsCentredPlaceWouldOverlap) {
  const struct {
    const char* panel;
    std::array<long, 4> area;
    std::map<std::string, int> window;
  } cases[] = {
      {"none", {0, 0, 1366, 768}, {{"X", 43}, {"Y", 24}, {"WIDTH", 1280}, {"HEIGHT", 720}}},
      {"along the top", {0, 32, 1366, 736}, {{"X", 43}, {"Y", 40}, {"WIDTH", 1280}, {"HEIGHT", 720}}},
      {"taller, along the bottom",
       {0, 0, 1366, 700},
       {{"X", 67}, {"Y", 3}, {"WIDTH", 1232}, {"HEIGHT", 693}}},
  };
  for (const auto& [panel, area, window] : cases) {
    leave_for_windows(area);
    start({});
    await("the window", [](const Json& frame) { return frame["frame"] > 0; });
    EXPECT_EQ(window_geometry(), window) << panel;
    EXPECT_EQ(game_->stop(), 0) << panel;
  }
}

TEST_F(OnALargeScreen, AUsableAreaThatCannotHoldTheLeastWindowIsTakenForWrong) {
  const struct {
    const char* area;
    std::array<long, 4> box;
  } cases[] = {{"off the screen", {3000, 0, 100, 100}}, {"a strip of it", {0, 0, 1920, 100}}};
  const std::map<std::string, int> centred{{"X", 320}, {"Y", 180}, {"WIDTH", 1280}, {"HEIGHT", 720}};
  for (const auto& [area, box] : cases) {
    leave_for_windows(box);
    start({});
    await("the window", [](const Json& frame) { return frame["frame"] > 0; });
    EXPECT_EQ(window_geometry(), centred) << area;
    EXPECT_EQ(game_->stop(), 0) << area;
  }
}

std::string described(const ScreenBox& box) {
  return std::to_string(box.width) + 'x' + std::to_string(box.height) + " at " + std::to_string(box.x) + ',' +
         std::to_string(box.y);
}

/// How far a span lies from the middle of another, as the difference of the gaps at its ends.
long off_middle(long start, long length, long around_start, long around_length) {
  return std::abs((start - around_start) - (around_start + around_length - start - length));
}

/// What is amiss with where the window lies, or nothing. With its frame it lies within the area that the
/// panels leave, as large as that holds in the view's proportions up to the view, in the middle of the
/// area; or, as large as the view, where it was made, in the middle of the screen.
std::string misplacement(const WindowPlace& placed, const ScreenBox& screen) {
  const auto& [area, inside, framed] = placed;
  const long frame_width = framed.width - inside.width;
  const long frame_height = framed.height - inside.height;
  const bool whole_view = inside.width == 1280;
  std::string amiss;
  if (framed.x < area.x || framed.y < area.y || framed.x + framed.width > area.x + area.width ||
      framed.y + framed.height > area.y + area.height)
    amiss += " it reaches out of the area;";
  if (inside.width * 9 != inside.height * 16 || inside.width > 1280)
    amiss += " it is not in the view's proportions;";
  if (!whole_view && inside.width + 16 + frame_width <= area.width &&
      inside.height + 9 + frame_height <= area.height)
    amiss += " the area holds a larger one;";
  if (whole_view ? off_middle(inside.x, inside.width, screen.x, screen.width) > 2 * frame_width ||
                       off_middle(inside.y, inside.height, screen.y, screen.height) > 2 * frame_height
                 : off_middle(framed.x, framed.width, area.x, area.width) > 1 ||
                       off_middle(framed.y, framed.height, area.y, area.height) > 1)
    amiss += " it is off the middle;";
  if (amiss.empty()) return amiss;
  return "the window, " + described(inside) + " in a frame of " + described(framed) + " within " +
         described(area) + ":" + amiss;
}

/// A window manager frames the window, and its panels may take a side of the screen.
class UnderAWindowManager : public InAWindow {
 protected:
  /// Waits until the window lies as it should on the screen, as the window manager answers the game.
  std::string misplacement_on(const ScreenBox& screen) {
    std::string amiss;
    try {
      wait_until("the window's place",
                 [&] { return (amiss = misplacement(window_place(), screen)).empty(); });
    } catch (const std::runtime_error&) {
    }
    return amiss;
  }

  /// Where the frame takes the window, or the panel too, out of the area: at its top and sides, or only
  /// below a centred window that the window manager moves down into its frame; and where the whole view
  /// fits with the frame.
  void expect_fitted_under(const std::string& manager) {
    const ScreenBox screens[] = {{0, 0, 1280, 720}, {0, 0, 1024, 768}, {0, 0, 1366, 768}, {0, 0, 1920, 1080}};
    for (const ScreenBox& screen : screens) {
      const std::string size = std::to_string(screen.width) + 'x' + std::to_string(screen.height);
      open_screen(size + "x24");
      run_window_manager(manager);
      start({});
      await("the window", [](const Json& frame) { return frame["frame"] > 0; });
      EXPECT_EQ(misplacement_on(screen), "") << manager << " on " << size;
      EXPECT_EQ(game_->stop(), 0) << size;
    }
  }
};

/// It tells the frame before it shows the window.
TEST_F(UnderAWindowManager, OpenboxFramesTheWindowWithinTheScreenAsLargeAsItHolds) {
  if (!on_path("openbox")) GTEST_SKIP() << "openbox is not installed";
  expect_fitted_under("openbox");
}

/// The window is made to fit its frame as soon as it shows, before the game loads what it plays: were it
/// fitted only once the game reads what the player does, it would stand unfitted, and blank, while the game
/// loads, and then jump. The game is held at its first frame, whose line in the trace is more than a pipe
/// holds, before it first reads what the player does.
TEST_F(UnderAWindowManager, AFrameToldAtOnceIsFittedBeforeTheGameFirstReadsThePlayer) {
  if (!on_path("openbox")) GTEST_SKIP() << "openbox is not installed";
  run_window_manager("openbox");
  // Some 250 KiB in the trace.
  std::string objects = point("O_DECO_RARO_06", 900, 500);
  for (int more = 1; more < 2'000; ++more) objects += ',' + point("O_DECO_RARO_06", 900, 500);
  const std::unique_ptr<Held> trace =
      start_held({"--room", scratch_.write("fixture.tmj", map_with(objects)), "--frames", "3"});
  trace->await_start(*game_);
  EXPECT_EQ(misplacement_on({0, 0, 1280, 720}), "");
  trace->read_to_end();
  EXPECT_EQ(game_->status(), 0);
}

/// It tells the frame a moment after it shows the window, and its toolbar takes the bottom of the screen.
TEST_F(UnderAWindowManager, AFrameThatFluxboxTellsLateIsFittedAboveItsToolbar) {
  if (!on_path("fluxbox")) GTEST_SKIP() << "fluxbox is not installed";
  expect_fitted_under("fluxbox");
}

/// Without a window manager the game may still be watching for a frame when the player moves the window;
/// under fluxbox, or where a frame is told a while after the game has begun to read what the player does,
/// it has fitted the window to the frame. None of them is a cause to put the window back.
TEST_F(UnderAWindowManager, AWindowThatThePlayerMovesOrSizesStaysSo) {
  const struct {
    const char* where;
    std::string manager;
    /// Told by the test, as a slow window manager would, once the game has played so many frames.
    std::optional<int> frame_told_after;
  } places[] = {{"without a window manager", "", std::nullopt},
                {"where a frame is told late", "", 5},
                {"under fluxbox", "fluxbox", std::nullopt}};
  const struct {
    const char* deed;
    Words words;
  } deeds[] = {{"a move half off the screen", {"windowmove", "%1", "0", "300"}},
               {"a smaller size", {"windowsize", "%1", "640", "360"}}};
  for (const auto& [where, manager, frame_told_after] : places) {
    if (!manager.empty()) {
      if (!on_path(manager)) GTEST_SKIP() << manager << " is not installed, so this ran only without one";
      open_screen("1280x720x24");
      run_window_manager(manager);
    }
    start({});
    await("the window", [](const Json& frame) { return frame["frame"] > 0; });
    if (frame_told_after) {
      await("the frames before the frame is told",
            [&](const Json& frame) { return frame["frame"] > *frame_told_after; });
      // Only on its right and below, for with no window manager to move it, the window lies where SDL
      // would put its frame's top left corner.
      tell_frame({0, 8, 0, 40});
    }
    EXPECT_EQ(misplacement_on({0, 0, 1280, 720}), "") << where;
    for (const auto& [deed, words] : deeds) {
      const std::string after = std::string(deed) + ' ' + where;
      const ScreenBox before = window_place().inside;
      on_window(words);
      wait_until(after, [&] { return window_place().inside != before; });
      const ScreenBox done = window_place().inside;
      const int frame = last_frame();
      await("a while after " + after, [&](const Json& next) { return next["frame"] > frame + 90; });
      EXPECT_EQ(described(window_place().inside), described(done)) << after;
    }
  }
}

TEST_F(InAWindow, AClickPopsOnlyTheTapTargetUnderIt) {
  start_resized(pinned("O_BOLAS_APRETAR", 1100, 100) + ',' + pinned("O_V_25", 550, 170));
  click({1100, 100});
  EXPECT_FALSE(lacks(O_V_25)(await("the pop", lacks(O_BOLAS_APRETAR))));
}

TEST_F(InAWindow, TheStarFollowsThePointer) {
  start_resized(point("O_STAR", 300, 360));
  point_at({300, 360});
  xdotool({"mousedown", "1"});
  for (const double y : {100, 600}) {
    point_at({900, y});
    await("the star", [y](const Json& frame) { return first(O_STAR, frame)["y"] == y; });
  }
}

TEST_F(InAWindow, TheEyesButtonsSteerForTheWholeHold) {
  start_resized(point("O_EYES", 300, 360) + ',' + point("O_EYES_TOUCH_ARRIBA", 1150, 400) + ',' +
                point("O_EYES_TOUCH_ABAJO", 1150, 600));
  const auto sinks_below = [](double y) {
    return [y](const Json& frame) {
      EXPECT_FALSE(rises(O_EYES)(frame));
      return first(O_EYES, frame)["y"] > y;
    };
  };
  point_at({1150, 600});
  xdotool({"mousedown", "1"});
  await("sinking", sinks_below(400));
  point_at({600, 100});
  await("sinking on", sinks_below(1500));
  xdotool({"mouseup", "1"});
  click({1150, 400});
  await("rising", rises(O_EYES));
}

TEST_F(InAWindow, ASavedGameIsThereInTheNextRun) {
  const std::string objects = point("O_DECO_RARO_06", 900, 500) + ',' + pinned("O_BOLAS_APRETAR", 600, 300);
  start_resized(objects);
  click({600, 300});
  await("the pop", lacks(O_BOLAS_APRETAR));
  xdotool({"key", "a"});
  await("the save", has_event("save"));
  EXPECT_EQ(game_->stop(), 0);

  start_resized(objects);
  xdotool({"key", "s"});
  EXPECT_TRUE(lacks(O_BOLAS_APRETAR)(await("the load", has_event("load"))));
}

TEST_F(InAWindow, ASaveOrLoadThatFailsIsToldInTheWindowAndPlayGoesOn) {
  const struct {
    const char* deed;
    const char* key;
    void (*spoil)(const Scratch& scratch);
    const char* line;
  } cases[] = {
      {"a save where no folder can be made", "a", [](const Scratch& scratch) { scratch.write("saves", ""); },
       "saves/a.slot: cannot be written"},
      {"a load of a damaged slot", "s",
       [](const Scratch& scratch) { scratch.write("saves/a.slot", "zorvel-slot 1\nroom R_ONE\n"); },
       "saves/a.slot: is cut short or altered"},
  };
  // News comes up in the corner of the view, which is dark in the fixture.
  const auto told = [this] { return lettered_share({12, 12, 632, 64}) > 0.02; };
  for (const auto& [deed, key, spoil, line] : cases) {
    remove_all(file("saves"));
    spoil(scratch_);
    start({"--room", scratch_.write("fixture.tmj", map_with(point("O_DECO_RARO_06", 900, 500))), "--saves",
           file("saves")});
    const int first = await("the window", [](const Json& frame) { return frame["frame"] > 0; })["frame"];
    EXPECT_FALSE(told()) << deed;
    xdotool({"key", key});
    wait_until("the news", told);
    await("play to go on", [&](const Json& frame) { return frame["frame"] > first + 30; });
    wait_until("the news to go", [&] { return !told(); });
    EXPECT_THAT(log(), testing::MatchesRegex("zorvel: [^\n]*" + std::string(line) + "[^\n]*\n")) << deed;
    EXPECT_EQ(game_->stop(), 0) << deed;
  }
}

TEST_F(InAWindow, WithoutAHomeFolderAGameIsSavedUntilItEnds) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become a user without an entry in the password database";
  uid_t stranger = 54321;
  while (getpwuid(stranger) != nullptr) ++stranger;
  const std::string user = std::to_string(stranger);
  const Words as_stranger{"setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups"};
  // The stranger runs the game from the scratch folder, reads the fixture there and writes the trace.
  permissions(scratch_.folder(), std::filesystem::perms::all);
  Words reach = as_stranger;
  reach.insert(reach.end(), {"test", "-x", scratch_.folder()});
  if (Process(reach, file("reach")).status() != 0) {
    GTEST_SKIP() << "a user without an entry cannot reach the temporary folder " << scratch_.folder();
  }
  const std::string game = copy_of_game();
  const std::string room = scratch_.write("fixture.tmj", map_with(point("O_DECO_RARO_06", 900, 500)));
  const std::string run = scratch_.write("run.txt", "2 a\n3\n5 s\n6\n");
  permissions(scratch_.write("trace", ""), std::filesystem::perms::all);
  open_to_all();
  Words changes{"HOME=", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="};
  changes.insert(changes.end(), as_stranger.begin(), as_stranger.end());
  start({"--room", room, "--input", run, "--frames", "10"}, changes, game);
  await("the load", has_event("load"));
  EXPECT_EQ(game_->status(), 0);
  EXPECT_THAT(log(), testing::MatchesRegex("zorvel: no home folder is known[^\n]*\n"));
}

TEST_F(InAWindow, APracticeRoomShowsWhatItsKeysDoAndTheyDoIt) {
  const std::string practice =
      scratch_.write("practice.tmj", map_with(point("O_REINICIO_PRACTICA", -230, 30)));
  // Low in the middle of the view, which is dark in the fixture.
  const auto shows_keys = [this] { return lettered_share({430, 634, 850, 708}) > 0.02; };
  const auto shown_a_while = [](const Json& frame) { return frame["frame"] > 30; };
  start({"--room", scratch_.write("level.tmj", map_with(""))});
  await("a level", shown_a_while);
  EXPECT_FALSE(shows_keys()) << "in a level";

  for (const char* key : {"Delete", "BackSpace"}) {
    start({"--room", practice});
    await("practice", shown_a_while);
    EXPECT_TRUE(shows_keys()) << key;
    xdotool({"key", key});
    await("the game's start", [](const Json& frame) { return frame["room"] == "R_CARGANDO"; });
  }
  start({"--room", practice});
  await("practice", shown_a_while);
  xdotool({"key", "Control_L"});
  EXPECT_EQ(game_->status(), 0);
}

TEST_F(InAWindow, APauseSaysHowToGoOnAndThatGoesOn) {
  start({"--room", scratch_.write("fixture.tmj", map_with(""))});
  await("the window", [](const Json& frame) { return frame["frame"] > 0; });
  // The line under "Paused", where the fixture is dark.
  const auto says_how = [this] { return lettered_share({380, 396, 900, 436}) > 0.05; };
  EXPECT_FALSE(says_how());

  // With no window manager, the screen itself can take the focus.
  xdotool({"search", "--maxdepth", "0", "--name", "", "windowfocus", "%1"});
  wait_until("the pause", says_how);
  const int halted = last_frame();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(last_frame(), halted);

  on_window({"windowfocus", "%1"});
  wait_until("play to go on", [&] { return last_frame() > halted + 10; });
  EXPECT_FALSE(says_how());
}

TEST_F(InAWindow, RecordedInputPlaysAsInTheReplayAndPastAMessage) {
  const Words options{"--room",   scratch_.write("logo.tmj", map_with(point("object289", 600, 300))),
                      "--input",  scratch_.write("run.txt", "3 primary @600,300\n4\n"),
                      "--frames", "10"};
  start(options, {"SDL_AUDIODRIVER=none"});
  await("the message", has_event("message"));
  EXPECT_EQ(game_->status(), 0);

  Words replay{ZORVEL_REPLAY};
  replay.insert(replay.end(), options.begin(), options.end());
  EXPECT_EQ(Process(replay, file("replay")).status(), 0);
  EXPECT_EQ(read_file(file("trace")), read_file(file("replay")));
}

TEST_F(InAWindow, WhatKeepsItFromStartingIsToldInOneLine) {
  const auto expect_refusal = [this](int status, const std::string& cause) {
    EXPECT_EQ(game_->status(), status) << cause;
    EXPECT_THAT(log(), testing::MatchesRegex("zorvel: [^\n]*" + cause + "[^\n]*\n"));
  };
  const Words briefly{"--frames", "1"};
  start(briefly, {"DISPLAY="});
  expect_refusal(1, "display");

  const std::string game = copy_of_game();
  for (const std::string damaged : {"assets/music/level_03.score", "assets/backgrounds/07.svg",
                                    "assets/sprites/S_BALL.svg", "zorvel/settings.json"}) {
    scratch_.write(damaged, "<svg {");
    start(briefly, {}, game);
    expect_refusal(bad_input_status, damaged);
  }
}

}  // namespace
}  // namespace zorvel
