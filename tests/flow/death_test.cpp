/*
 * Plays small scenes up to the death of the player and checks what follows: what stops, when the
 * room restarts, when adverts come, and which moment a practice room returns to. The deaths come
 * from a hazard laid in the player's way, and the checks read the scene's instances and its
 * recorded events. Times are counted in frames, so the expected numbers depend on the speed of the
 * scroll and on where the hazard starts.
 */
#include "flow/death.hpp"

#include "speed/speed.hpp"
#include "support/scene.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;

Scene& lay_restarter(Scene& scene) { return scene.place(O_REINICIO_PRACTICA, {-200, 0}); }

TEST(Death, FreezesExactlyItsListAndRestartsAtTheBoundary) {
  Scene scene;
  scene.lay_boundary().place(O_BALL, {300, 300}).place(O_ENEMIGO_01, {315, 300}).place(SOUND_01, {});
  double y = 5000;
  // The instances stand 500 apart and far from the player, so they touch neither it nor each
  // other.
  for (const Kind kind : scroll_list.members()) scene.place(kind, {5000, y += 500});
  scene.run();

  EXPECT_EQ(scene.count(player_forms | music_kinds), 0);
  EXPECT_EQ(scene.state().background, 9);
  EXPECT_EQ(scene.events<event::StopSound>().size(), 22U);
  EXPECT_EQ(scene.events<event::PlaySound>().at(0).sound, Sound::MUERTE);
  for (const Instance& each : scene.every(scroll_list)) {
    // Works in both directions: what is on the list must stand still, and the rest must still
    // move.
    EXPECT_EQ(each.speed == Vec{}, freeze_list.contains(each.kind)) << name_of(each.kind);
  }

  EXPECT_EQ(scene.run(29).count(O_MUERTE), 1);
  EXPECT_EQ(scene.run().count(O_MUERTE), 0);
  EXPECT_EQ(scene.player().position, (Vec{300, 300}));
  EXPECT_EQ(scene.state().background, 1);
  EXPECT_EQ(scene.deaths(), 1);
}

TEST(Death, AdvertsKeepTheirPaceInPlainAndPracticeRoomsAlike) {
  for (const bool practice : {false, true}) {
    Scene scene;
    scene.lay_boundary().lay_floor().stand(O_BALL).stand(O_ENEMIGO_01, 400);
    if (practice) lay_restarter(scene);
    std::vector<std::size_t> loaded_at;
    std::vector<std::size_t> shown_at;
    for (int frame = 0; frame < 2000; ++frame) {
      const std::size_t deaths = scene.run().events<event::PlaySound>().size();
      // resize keeps the old entries and gives each new advert the present number of deaths, so an
      // advert during the second death adds a 2.
      loaded_at.resize(scene.events<event::LoadAdvert>().size(), deaths);
      shown_at.resize(scene.events<event::ShowAdvert>().size(), deaths);
      if (deaths == 40) break;
    }
    EXPECT_THAT(loaded_at, ElementsAre(2, 27));
    EXPECT_THAT(shown_at, ElementsAre(13, 38));
    // The loop ends at the sound of the fortieth death, before its return, so 39 loads have taken
    // place.
    EXPECT_EQ(scene.events<event::Loaded>().size(), practice ? 39U : 0U);
  }
}

/// The frame of the first attempt that a death at `death_frame` brings the player back to.
double comeback_frame(int death_frame, int held_from = 0, int held_until = 0) {
  // The hazard nears by 15 a frame and kills at a distance of 30. For frame 119 it starts 30 +
  // 1785 = 1815 ahead.
  const double thorn_x = Scene::player_x + 30 + 15 * death_frame;
  Scene scene;
  lay_restarter(scene).lay_boundary().lay_floor().stand(O_BALL).stand(O_ENEMIGO_01, thorn_x);
  scene.place(SOUND_PRACTICE, {});
  for (int frame = 1; scene.events<event::Loaded>().empty() && frame < 1000; ++frame) {
    const bool held = held_from <= frame && frame < held_until;
    (held ? scene.hold(Button::secondary) : scene.release(Button::secondary)).run();
  }
  EXPECT_EQ(scene.count(SOUND_PRACTICE), 1);
  EXPECT_EQ(scene.deaths(), 1);
  // The distance covered at the moment of the return, divided by 15, is the frame that was
  // restored.
  return (thorn_x - scene.the(O_ENEMIGO_01).position.x) / 15;
}

TEST(Practice, ComesBackToAMomentSurvivedByTwoSeconds) {
  // At frame 119 a checkpoint of frame 60 is only 59 frames old, so the start is used; at 121 it
  // is 61 old and serves. At 250, frame 180 is 70 old.
  EXPECT_EQ(comeback_frame(119), 0);
  EXPECT_EQ(comeback_frame(121), 60);
  EXPECT_EQ(comeback_frame(250), 180);
}

// The button is down from frame 50 to 74, so the checkpoint due at 60 waits until 75, the first
// frame without it.
TEST(Practice, TakesNoCheckpointInTheMiddleOfAPress) { EXPECT_EQ(comeback_frame(150, 50, 75), 75); }

}  // namespace
}  // namespace zorvel
