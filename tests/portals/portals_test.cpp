/*
 * Tests what a player form becomes when it meets a portal, and how start markers bring forms in.
 * Each case fills a fresh Scene before its first frame, runs it and reads back the player forms,
 * so nothing carries over.
 */
#include "support/scene.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;

constexpr Vec place{300, 300};

std::vector<Kind> forms_in(Scene& scene) {
  std::vector<Kind> kinds;
  for (const Instance& form : scene.every(player_forms)) kinds.push_back(form.kind);
  return kinds;
}

TEST(Portals, ChangeTheFormOrLetItPass) {
  const struct {
    Kind portal, before, after;
  } cases[] = {
      {C_UFO, O_BALL, O_UFO},
      {C_BALL, O_EYES, O_BALL},
      {C_BALL, O_BALL, O_BALL},
      {C_UFO, O_NEGRO_BALL, O_NEGRO_BALL},
      {C_ROBOT, O_ROBOT_VUELA, O_ROBOT_VUELA},
      {C_ANTIROBOT, O_ANTIROBOT_VUELA, O_ANTIROBOT},
      {C_BOMB, O_BOMB_02, O_BOMB_02},
      {C_BALL_GRAVITY, O_ANTIBALL_GRAVITY, O_ANTIBALL_GRAVITY},
      {C_BALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY, O_ANTIBALL_GRAVITY},
      {C_INICIO_EYES, O_NAVE, O_EYES},
      {O_POSION_NEGRA, O_MINI_ANTIBALL, O_UMBRIK_BALL},
      {O_POSION_NEGRA, O_ANTIBALL_GRAVITY, O_UMBRIK_ANTIBALL_GRAVITY},
      {O_POSION_NEGRA, O_MINI_NAVE, O_UMBRIK_NAVE},
      {O_POSION_NEGRA, O_UFO, O_UFO},
  };
  for (const auto& [portal, before, after] : cases) {
    Scene scene;
    scene.place(before, place).place(portal, place).run();
    EXPECT_THAT(forms_in(scene), ElementsAre(after)) << name_of(portal) << " and " << name_of(before);
    // The bool compares as 0 or 1: a portal that changed the form must be gone, and one that let
    // it pass must remain. O_BALL on C_UFO expects 0, O_BALL on C_BALL expects 1.
    EXPECT_EQ(scene.count(portal), before == after) << name_of(portal) << " and " << name_of(before);
  }
}

TEST(Portals, EveryFormPortalMakesAFormOfItsOwn) {
  KindSet made;
  for (const Kind portal : (range(C_BALL, C_STAR) - C_INICIO_BREMO - C_INICIO_TELEP).members()) {
    Scene scene;
    made.add(scene.place(O_UMBRIK_BALL, place).place(portal, place).run().player().kind);
  }
  // The set holds a form once, so two portals making the same form would lower the size. Taking
  // out the starting form keeps a portal without effect from counting.
  EXPECT_EQ((made - O_UMBRIK_BALL).size(), 26);
}

TEST(Portals, AWaveStartsInItsPortalsPlaceAndAtItsOwnSize) {
  Scene scene;
  scene.place(O_BALL, place).place({.kind = C_WAVE, .position = {360, 200}, .scale = {1, 3}}).run();
  EXPECT_EQ(scene.player().kind, O_WAVE);
  // The wave takes its height from the portal at y 200, not the ball at 300, and starts 15 to the
  // left of the portal's 360.
  EXPECT_EQ(scene.player().position, (Vec{345, 200}));
  EXPECT_EQ(scene.player().scale, (Vec{1, 1}));
}

TEST(Portals, TheTeleportPortalWakesBothMarkers) {
  Scene scene;
  scene.place(O_BALL, place).place(INICIO_TELEP, {400, 100}).place(INICIO_TELEP_INVISIBLE, {400, 500});
  scene.place(C_INICIO_TELEP, place).run();
  EXPECT_THAT(forms_in(scene), ElementsAre(TELEP));
  EXPECT_EQ(scene.the(TELEP_INVISIBLE).position, (Vec{400, 500}));
}

TEST(Portals, MarkersStartAPairAfterThePlayerHasGone) {
  Scene scene;
  scene.place(O_BALL, place).place(C_INICIO_BREMO, place);
  scene.place(O_INICIA_MINI_WAVE_, {300, 200}).place(O_APARECE_PERSONAJE, {400, 200});
  scene.place(O_INICIA_ANTI_MINI_WAVE, {300, 500}).place(O_APARECE_PERSONAJE, {400, 500});
  // No player form exists after two frames; the pair arrives in the third.
  EXPECT_THAT(forms_in(scene.run(2)), ElementsAre());
  EXPECT_THAT(forms_in(scene.run()), ElementsAre(O_MINI_WAVE, O_MINI_ANTIWAVE));
  EXPECT_EQ(scene.count(O_APARECE_PERSONAJE), 0);
}

}  // namespace
}  // namespace zorvel
