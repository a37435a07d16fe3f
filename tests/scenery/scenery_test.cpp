/*
 * Tests what triggers, coins, villains, particles and the boss do to the room around them. Most
 * tests place a form or villain at `here`, use touch() to drop a second object on it, and read
 * state, sprites or instance counts after a set number of frames. The particle test and the first
 * boss test instead watch objects that were placed in advance.
 */
#include "support/scene.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;

/// The eyes hang still, and touch whatever is put here.
constexpr Vec here{300, 300};

// Runs exactly one frame after placing, so a later run(n) in the chain makes it n + 1 frames since
// the trigger appeared.
Scene& touch(Scene& scene, Kind trigger) { return scene.place(trigger, here).run(); }

TEST(Triggers, ASpinRunsUntilAFixedAngleEndsIt) {
  Scene scene;
  scene.place(O_EYES, here).game();
  EXPECT_EQ(touch(scene, O_ROTACION_270).state().view_angle, 270);
  // After 401 frames the view is expected at 400, not wrapped round to 40.
  EXPECT_EQ(touch(scene, O_ROTACION_CONTINUA).run(400).state().view_angle, 400);
  EXPECT_EQ(touch(scene, O_ROTACION_360).run(5).state().view_angle, 0);
}

TEST(Triggers, ActOnceOnTheirPlaceholders) {
  Scene scene;
  scene.place(O_EYES, here).place(O_ANIMATE_CLOSE, {}).place(O_MAGIC_GENERATE, {}).place(O_ANIMATED_AZUL, {});
  EXPECT_EQ(touch(scene, O_FONDO_ROSITA).state().background, 5);
  EXPECT_EQ(touch(scene, O_AMIMA_10).run(3).the(O_ANIMATE_CLOSE).sprite, S_ANI_10);
  EXPECT_EQ(scene.the(O_ANIMATE_CLOSE).image, 3);
  EXPECT_EQ(touch(scene, O_MAGIC_02).the(O_MAGIC_GENERATE).sprite, S_MAGIC_02);
  EXPECT_EQ(touch(scene, O_V_23).count(O_ANIMATED_AURORA), 1);
  EXPECT_EQ(touch(scene, O_V_24).count(O_ANIMATED_AURORA), 1) << "a backdrop switches only once";
}

TEST(Triggers, OnlyTheFirstGlowComesToRestAgain) {
  Scene scene;
  scene.place(O_EYES, here).place(O_RESPLANDOR_X0, {}).place(O_RESPLADOR_X2_INICIA, {});
  EXPECT_EQ(touch(scene, O_RESPLANDOR_01).count(O_RESPLANDOR_X1), 1);
  EXPECT_EQ(scene.run(24).count(O_RESPLANDOR_X0), 1);
  EXPECT_EQ(touch(scene, O_RESPLANDOR_07).run(100).count(O_BRILLO_07), 1);
  EXPECT_EQ(touch(scene, O_RESPLADOR_X2).count(O_RESPLAOR_X2_ENTRA), 1);
  EXPECT_EQ(scene.run(24).count(O_RESPLADOR_X2_FIJO), 1);
}

TEST(Pieces, NotEveryFormTakesACoin) {
  const struct {
    Kind form;
    // `counted` is the coin total and `left` the coins still lying there. O_ANTIWAVE removes the
    // coin without counting it; O_MINI_NAVE leaves it.
    int counted, left;
  } cases[] = {{O_BALL, 1, 0}, {O_EYES, 1, 0}, {O_ANTIWAVE, 0, 0}, {O_MINI_NAVE, 0, 1}, {O_STAR, 0, 1}};
  for (const auto& [form, counted, left] : cases) {
    Scene scene;
    EXPECT_EQ(touch(scene.place(form, here), O_VACIO_27).run().state().globals.coin[0], counted);
    EXPECT_EQ(scene.count(O_VACIO_27), left) << name_of(form);
  }
}

TEST(Pieces, VillainsFlingOrSwallowTheirPrey) {
  Scene up, down, hungry;
  const Vec flung = touch(up.place(O_EL_MALO_ARRIBA, here), O_SALTO_CORTO).the(pads).speed;
  // Together the components are a speed of 20 at 40 degrees: 20 * cos 40 = 15.32 and 20 * sin 40 =
  // 12.86. Negative y is upward.
  EXPECT_NEAR(flung.x, -15.32, 0.01);
  EXPECT_NEAR(flung.y, -12.86, 0.01);
  EXPECT_NEAR(touch(down.place(O_EL_MALO_ABAJO, here), O_ENEMIGO_05).the(hazards).speed.y, 12.86, 0.01);
  hungry.place(O_EL_MALO_DESTRUCTOR, here).place(O_ORBE_MORADO, here);
  EXPECT_EQ(touch(hungry, O_ORBE_AZUL).the(orbs).kind, O_ORBE_MORADO);
}

TEST(Particles, StartAnywhereInTheRoomAndEndAtTheBoundary) {
  Scene scene;
  scene.lay_boundary().place(object350, {}).place(object350, {}).place(O_PARTICULA_01, {});
  // every() starts the room but runs no frame, so these copies hold the starting positions.
  const std::vector<Instance> specks = scene.every(object350);
  EXPECT_NE(specks[0].position.x, specks[1].position.x);
  EXPECT_NE(specks[0].position.y, specks[1].position.y);
  EXPECT_EQ(scene.the(O_PARTICULA_01).position.x, view_size.width);
  EXPECT_EQ(scene.run(80).count({object350, O_PARTICULA_01}), 0);
}

TEST(Boss, EntersFightsFiresAndRetreats) {
  constexpr KindSet boss = range(O_BOSS_01, O_BOSS_01_ABAJO);
  Scene scene;
  scene.place(O_BOSS_01, {1500, 400}).place(O_BOSS_ENTRADA, {1000, 400});
  scene.place(O_BOSS_GIRO, {1090, 50}).place(O_BOSS_GIRO, {1090, 670});
  // Moves 15 a frame, so its centre needs about 93 frames from 2400 to x = 1000, which leaves the
  // boss time to turn first.
  scene.place({.kind = O_BOSS_FIN, .position = {2400, 360}, .scale = {1, 12}, .speed = Vec{-15, 0}});
  scene.place({.kind = O_BOSS_SALIDA, .position = {1700, 360}, .scale = {1, 12}});
  std::vector<Kind> states{O_BOSS_01};
  // The count comes before the(), which throws once the boss is gone. The cap of 200 frames ends
  // the loop if it never leaves, and the count after the loop then fails.
  for (int frame = 0; frame < 200 && scene.run().count(boss) > 0; ++frame) {
    if (scene.the(boss).kind != states.back()) states.push_back(scene.the(boss).kind);
  }
  EXPECT_THAT(states, ElementsAre(O_BOSS_01, O_BOSS_01_ARRIBA, O_BOSS_01_ABAJO, O_BOSS_01_ARRIBA,
                                  O_BOSS_01_ABAJO, O_BOSS_01_RETIRADA));
  EXPECT_EQ(scene.count(boss), 0);
  EXPECT_EQ(scene.count(O_EX_01), 3);
  for (const Instance& shot : scene.every(O_EX_01)) EXPECT_EQ(shot.speed, (Vec{-25, 0}));
}

TEST(Boss, FallsToABulletInThreeOfItsStates) {
  KindSet fallen;
  for (const Kind state : range(O_BOSS_01, O_BOSS_01_ABAJO).members()) {
    Scene scene;
    if (touch(scene.place(state, here), O_BALA_UMBRIK_).count(state) == 0) fallen.add(state);
  }
  EXPECT_THAT(fallen.members(), ElementsAre(O_BOSS_01, O_BOSS_01_ARRIBA, O_BOSS_01_ABAJO));
}

}  // namespace
}  // namespace zorvel
