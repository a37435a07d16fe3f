/*
 * Runs whole games in small rooms and checks how they change rooms, save, load and end. Most tests
 * drive a Scene with buttons, a pointer and placed instances, then read the room's name, the
 * recorded events or the complete State. Requests are tested apart from the rules of play, with a
 * handler that asks for several things in one step. The remaining tests cover what sends the
 * player elsewhere: screens, buttons, keys and exits.
 */
#include "support/scene.hpp"
#include "world/actions.hpp"

namespace zorvel {
namespace {

TEST(Game, GrantsOnlyTheHighestRequest) {
  using namespace request;
  // The order of asking does not decide: a restart beats a load asked for after it, and an end
  // beats a restart. In the third case the load finds the save of the same frame, although that
  // was asked for later.
  const struct {
    std::vector<Request> asked;
    const char* room;
    bool ended = false;
    std::size_t loads = 0;
  } cases[] = {
      {{GoToRoom{0}, GoToRoom{1}}, "R_MENU_PRINCIPAL"},
      {{Load{Slot::a}, GoToRoom{1}}, "R_MENU_PRINCIPAL"},  // The slot is empty.
      {{Load{Slot::a}, GoToRoom{1}, Save{}, Save{}}, "scene", false, 1},
      {{Load{Slot::practice}, GoToRoom{1}}, "scene"},  // An empty checkpoint restarts the room.
      {{RestartGame{}, Save{}, Load{Slot::a}}, "first"},
      {{EndGame{}, RestartGame{}}, "scene", true},
  };
  for (const auto& [asked, room, ended, loads] : cases) {
    Rules rules;
    // `requests` refers into `cases`, which outlives the scene and its rules.
    rules.of(O_BALL).on_step([&requests = asked](World& world, Instance&) {
      for (const Request& each : requests) world.ask(each);
    });
    Scene scene(rules);
    scene.place(O_BALL, {}).run();
    EXPECT_EQ(scene.room_name(), room);
    EXPECT_EQ(scene.game().has_ended(), ended);
    EXPECT_EQ(scene.events<event::Loaded>().size(), loads);
    // Two saves asked for in one frame are carried out at most once.
    EXPECT_LE(scene.events<event::Saved>().size(), 1U);
  }
}

TEST(Game, PlayAfterALoadEqualsPlayAfterTheSave) {
  Scene scene;
  scene.lay_floor()
      .lay_boundary()
      .stand(O_BALL)
      .stand(O_ENEMIGO_15, 2600)
      .stand(O_ENEMIGO_15, 2700)
      .stand(O_VELOCIDAD_X2, 900);
  scene.place(O_DECO_RARO_06, {}).place(O_PARTY_05, {900, 300}).place(object350, {});
  // The tap starts a jump and the a key saves during it, so the slot has to carry a speed and a
  // position in the air.
  scene.run(5).tap().hold(Button::a).run().release(Button::a);
  ASSERT_LT(scene.player().speed.y, 0) << "saved in mid-jump";

  const auto play_on = [&] {
    // The first entry is the state before any frame, so the comparison also covers the loaded
    // state itself and not only the play that follows from it.
    std::vector<State> frames{scene.state()};
    for (int frame = 1; frame <= 300; ++frame) {
      (frame < 40 ? scene.hold() : scene.release()).run();
      // Both runs must get the same input: the button is down for 39 frames and up for the other
      // 261.
      frames.push_back(scene.state());
    }
    return frames;
  };
  const std::vector<State> uninterrupted = play_on();
  ASSERT_GT(scene.deaths(), 0) << "through a restart, which draws random numbers";
  // The s key loads the slot. The frame of the load must not move play on, or every state would be
  // one frame late.
  scene.hold(Button::s).run().release(Button::s);
  EXPECT_TRUE(play_on() == uninterrupted);
}

TEST(Screens, TheLoadingScreenSetsTheStartValuesAndMovesOn) {
  const Rooms rooms{{.role = RoomRole::screen, .placements = {{O_CARGANDO_VALORES}, {S_CARGANDO_ANIMACION}}},
                    {.role = RoomRole::screen}};
  SaveSlot slot;
  Game game(rulebook(), rooms, slot);
  // Holds before the first frame, so the values are set while the room is being started.
  EXPECT_THAT(game.world().state().globals.player, testing::Each(1));
  int frames = 0;
  // The limit of 100 ends the loop if the screen never moves on.
  for (; game.world().state().room == 0 && frames < 100; ++frames) game.run_frame({});
  // The screen stays for one frame per image of its animation.
  EXPECT_EQ(frames, look_of(S_CARGANDO_ANIMACION).images);
}

TEST(Screens, ButtonsAnswerAReleaseOverThem) {
  // Presses over the button and releases elsewhere, which must do nothing, then presses elsewhere
  // and releases over it, which must act. The one RoomStarted event is that of the scene's own
  // start.
  const auto click = [](Scene& scene, Kind kind, const char* room = "") -> Scene& {
    scene.place({.kind = kind, .position = {500, 300}, .room = room});
    scene.point_at({500, 300}).hold().run().point_at({}).release().run();
    EXPECT_EQ(scene.events<event::RoomStarted>().size(), 1U) << "released elsewhere";
    return scene.hold().run().point_at({500, 300}).release().run();
  };
  Scene play, level, quit, link, title;
  EXPECT_EQ(click(play, object288).room_name(), R_MENU_PRINCIPAL);
  EXPECT_EQ(click(level, O_BOTON_SALA, "first").room_name(), "first");
  EXPECT_TRUE(click(quit, object291).game().has_ended());
  EXPECT_EQ(click(link, object304).events<event::OpenPage>().at(0).page, Page::twitter);
  EXPECT_EQ(click(title, object289).events<event::Message>().at(0).text, "ZORVEL TROMBEL KAPRELL");
}

TEST(Screens, BouncersTurnAtWalls) {
  Scene scene;
  scene.place(O_PARED, {0, 0}).place(O_PARED, {600, 0}).place(object292, {300, 0});
  int turns = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const double before = scene.the(object292).speed.x;
    // Any change of the horizontal speed counts as a turn.
    turns += scene.run().the(object292).speed.x != before;
    // The bouncer must stay between 60 and 540, clear of the positions of the walls at 0 and 600.
    ASSERT_NEAR(scene.the(object292).position.x, 300, 240);
  }
  EXPECT_GE(turns, 10);
}

TEST(Exits, OnlyTheBallSetsThemOff) {
  for (const Kind form : {O_BALL, O_MINI_BALL}) {
    Scene scene;
    scene.lay_floor().stand(form).stand(O_VACIO_C, 500).run(20);
    EXPECT_EQ(scene.room_name() == R_MENU_PRINCIPAL, form == O_BALL);
    for (const event::Message& message : scene.events<event::Message>()) {
      EXPECT_EQ(message.text, "COMING SOON (?");
    }
    // The comparison with a truth value asks for exactly one message for the ball and none for the
    // other form.
    EXPECT_EQ(scene.events<event::Message>().size(), form == O_BALL);
  }
}

TEST(Exits, KeysLeaveTheRoom) {
  // `room` is where the player is after the key. The last case ends the game without leaving the
  // scene's room.
  const struct {
    Kind kind;
    Button key;
    const char* room;
    bool ends = false;
  } cases[] = {
      {O_VACIO_C, Button::escape, "R_MENU_PRINCIPAL"},
      {O_VACIO_C, Button::backspace, "R_MENU_PRINCIPAL"},
      {O_VACIO_A, Button::digit0, "scene"},
      {O_REINICIO_PRACTICA, Button::del, "first"},
      {O_REINICIO_PRACTICA, Button::backspace, "first"},
      {O_REINICIO_PRACTICA, Button::control, "scene", true},
  };
  for (const auto& [kind, key, room, ends] : cases) {
    Scene scene;
    EXPECT_EQ(scene.place(kind, {}).tap(key).room_name(), room) << name_of(kind);
    EXPECT_EQ(scene.game().has_ended(), ends);
  }
}

TEST(Exits, TheSoundExitPlaysOnceForAMiniWave) {
  Scene scene;
  scene.place(O_MINI_WAVE, {300, 300}).place(O_VACIO_B, {320, 300}).run(3);
  EXPECT_EQ(scene.events<event::PlaySound>().at(0).sound, Sound::OMG_SOUNDS);
  // The exit is gone after the contact, so it cannot play its sound again.
  EXPECT_EQ(scene.count(O_VACIO_B), 0);
}

}  // namespace
}  // namespace zorvel
