// Pairs of forms, the gun, and everything that is steered by the pointer.

#include "support/scene.hpp"

namespace zorvel {
namespace {

TEST(Waves, APairMirrorsOneButtonAndDiesAsOne) {
  Scene scene;
  scene.place(O_WAVE, {300, 400}).place(O_ANTIWAVE, {300, 300}).place(O_MINI_WAVE, {900, -2000}).lay_floor();
  scene.hold().run(2);
  EXPECT_EQ(scene.the(O_WAVE).position.y, 370);
  EXPECT_EQ(scene.the(O_WAVE).sprite, S_WAVE_ARRIBA_01);
  EXPECT_EQ(scene.the(O_ANTIWAVE).position.y, 330);
  EXPECT_EQ(scene.the(O_ANTIWAVE).sprite, S_WAVE_ABAJO_01);
  EXPECT_EQ(scene.every(O_ESTELA_WAVE).at(0).speed, (Vec{-20, 0}));

  EXPECT_EQ(scene.release().run().the(O_WAVE).sprite, S_WAVE_ABAJO_01);
  EXPECT_EQ(scene.run(20).deaths(), 1);
  EXPECT_EQ(scene.player().kind, O_MINI_WAVE);
}

TEST(Waves, StopScrollingOnceThePortalHasBecomeOne) {
  Scene scene;
  scene.place(O_EYES, {300, 360}).place(C_WAVE, {360, 360}).run(5);
  EXPECT_EQ(scene.the(O_WAVE).position, (Vec{345, 420}));
}

TEST(SecondPlayer, AnswersTheSameButtonFromTheCeiling) {
  Scene scene;
  scene.lay_floor().lay_ceiling().stand(O_BALL).place(O_VACIO_A, {370, 480}).run(20);
  const double ball = scene.the(O_BALL).position.y;
  const double twin = scene.the(O_ANTIBALL).position.y;
  scene.hold().run();
  EXPECT_NEAR(scene.the(O_BALL).position.y, ball - 30, tolerance);
  EXPECT_NEAR(scene.the(O_ANTIBALL).position.y, twin + 27.8, tolerance);
}

TEST(Teleport, SwapsOnceForEachPress) {
  Scene scene;
  scene.place(TELEP, {300, 500}).place(TELEP_INVISIBLE, {300, 200});
  EXPECT_EQ(scene.hold().run().player().position.y, 200);
  EXPECT_EQ(scene.run().player().position.y, 200);
  EXPECT_EQ(scene.release().run().player().position.y, 200);
  EXPECT_EQ(scene.tap(Button::up).player().position.y, 500);
  EXPECT_EQ(scene.hold().hold(Button::up).run().player().position.y, 500);
}

TEST(Teleport, TheHiddenPartnerIsSafeUntilTheSwap) {
  Scene scene;
  scene.place(TELEP, {300, 500}).place(TELEP_INVISIBLE, {300, 200}).pin(O_ENEMIGO_06, {300, 200});
  EXPECT_EQ(scene.run(3).deaths(), 0);
  EXPECT_EQ(scene.hold().run().deaths(), 1);
}

TEST(Gun, FiresOnceAPressAndItsBulletOutlivesTheBoss) {
  Scene scene;
  scene.place(O_UMBRIK_NAVE, {300, 360}).pin(O_BLOQUE_02, {400, 360}).pin(O_BOSS_01_ABAJO, {500, 250});
  scene.hold().run(10);
  EXPECT_EQ(scene.count(O_BOSS_01_ABAJO), 0);
  EXPECT_EQ(scene.the(O_BALA_UMBRIK_).position, (Vec{520, 360}));
  EXPECT_EQ(scene.events<event::ShowEffect>().at(0).effect.colour, colour::cyan);
}

TEST(Star, StepsTowardThePointersHeightWhileHeld) {
  Scene scene;
  scene.place(O_STAR, {300, 500}).point_at({900, 475});
  EXPECT_EQ(scene.run().player().position, (Vec{300, 500}));
  scene.hold();
  for (const double y : {490, 480, 475, 475}) EXPECT_EQ(scene.run().player().position, (Vec{300, y}));

  Scene astray;
  astray.place(O_STAR, {260, 400}).point_at({0, 400}).hold();
  for (const double x : {270, 280, 290, 300, 300}) EXPECT_EQ(astray.run().player().position, (Vec{x, 400}));
}

TEST(Star, IsStoppedByBlocksAndWallsWithoutHarm) {
  for (const Kind ground : {O_PISO_01, O_PARED}) {
    SCOPED_TRACE(name_of(ground));
    Scene steered;
    steered.lay_floor(100, ground).place(O_STAR, {300, Scene::floor_y - 27 - 25}).point_at({300, 700}).hold();
    EXPECT_EQ(steered.run(10).player().shape().bottom, Scene::floor_y - 5);
    EXPECT_EQ(steered.deaths(), 0);
  }

  Scene thrown;
  thrown.lay_ceiling().place(O_STAR, {300, 400}).place(O_SALTO_CORTO, {330, 400}).run(30);
  EXPECT_EQ(thrown.player().speed.y, 0);
  EXPECT_LT(thrown.player().shape().top, Scene::ceiling_y + 20);
}

TEST(Eyes, Move200PixelsInFourFramesAndStopOnTheRelease) {
  Scene scene;
  scene.place(O_EYES, {300, 500}).run(3).hold().run(4).release().run();
  EXPECT_EQ(scene.player().position, (Vec{300, 300}));
  EXPECT_EQ(scene.player().sprite, S_EYES_NORMAL_01);

  EXPECT_EQ(scene.hold().hold(Button::secondary).run(2).player().position.y, 400);
  EXPECT_EQ(scene.release(Button::secondary).run().player().position.y, 350);
}

TEST(Eyes, TheDownButtonSteersDownForTheWholeHold) {
  Scene scene;
  scene.place(O_EYES, {300, 200})
      .place(O_EYES_TOUCH_ABAJO, {1100, 600})
      .place(O_EYES_TOUCH_ARRIBA, {1100, 400});
  scene.point_at({1100, 600}).hold().run(2).point_at({1100, 400}).run(2);
  EXPECT_EQ(scene.player().position.y, 400);
  EXPECT_EQ(scene.player().sprite, S_EYES_ABAJO_01);

  scene.release().run().hold().run().point_at({1100, 600}).run();
  EXPECT_EQ(scene.player().position.y, 300);
}

TEST(Eyes, AreStoppedOnlyByTheirOwnBlocks) {
  for (const Kind block : {O_BLOQUE_01, O_BLOQUE_08, O_BLOQUE_02}) {
    Scene scene;
    scene.lay_ceiling(20, block).place(O_EYES, {300, 310}).hold().run(8);
    EXPECT_EQ(scene.player().position.y, block == O_BLOQUE_02 ? -90 : 160) << name_of(block);
  }
}

TEST(TapTargets, OneNeedsAPressAndTheOtherGoesToASwipe) {
  Scene scene;
  scene.pin(O_BOLAS_APRETAR, {600, 300}).pin(O_V_25, {600, 300});
  EXPECT_EQ(scene.point_at({100, 100}).hold().run().count({O_BOLAS_APRETAR, O_V_25}), 2);
  scene.point_at({600, 300}).run().release().run();
  EXPECT_EQ(scene.the({O_BOLAS_APRETAR, O_V_25}).kind, O_BOLAS_APRETAR);

  EXPECT_EQ(scene.pin(O_V_25, {600, 300}).tap().count({O_BOLAS_APRETAR, O_V_25}), 0);
  EXPECT_EQ(scene.events<event::ShowEffect>().size(), 3U);
}

TEST(TapTargets, OneThatGetsPastEndsTheAttempt) {
  for (const Kind target : {O_BOLAS_APRETAR, O_V_25}) {
    Scene scene;
    scene.lay_boundary().lay_floor().stand(O_BALL).place(target, {400, 570}).run(40);
    EXPECT_EQ(scene.deaths(), 1) << name_of(target);
    EXPECT_EQ(scene.count(O_BALL), 1);
  }
}

}  // namespace
}  // namespace zorvel
