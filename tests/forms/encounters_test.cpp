// What happens when a form meets a hazard, an enemy, a pad or an orb; and what it leaves behind.

#include <array>
#include <optional>

#include "support/scene.hpp"

namespace zorvel {
namespace {

// High enough that a form is falling or flying, without a floor that could change its vertical
// speed.
constexpr Vec mid_air{Scene::player_x, 360};

/// One frame of a form inside something too tall to leave in that time.
Scene& meet(Scene& scene, Kind form, Kind other, double vertical_speed = 0) {
  // Both stand on the same point and the other is ten times as tall, so they still overlap after
  // the form has moved for a frame. Both speeds are given, so the other stays at rest instead of
  // starting with a motion of its own.
  return scene.place({.kind = form, .position = mid_air, .speed = Vec{0, vertical_speed}})
      .place({.kind = other, .position = mid_air, .scale = {1, 10}, .speed = Vec{}})
      .run();
}

/// Those of the 47 that do not die on it.
KindSet survivors_of(Kind hazard) {
  KindSet survivors;
  // Every form gets a fresh scene, so neither a death nor a change of form carries over to the
  // next.
  for (const Kind form : player_forms.members()) {
    Scene scene;
    if (meet(scene, form, hazard).deaths() == 0) survivors.add(form);
  }
  return survivors;
}

TEST(Hazards, EachSparesExactlyItsForms) {
  // The sets are built by union and difference: `ghosts - TELEP` is the black balls and O_EYES. An
  // empty set means that the hazard kills every form.
  constexpr KindSet ghosts = black_balls | KindSet{TELEP, O_EYES};
  const std::pair<Kind, KindSet> cases[] = {
      {O_ENEMIGO_06, {}},
      {O_ENEMIGO_07, {}},
      {O_ENEMIGO_01, ghosts - O_EYES},
      {O_ENEMIGO_02, ghosts | ships},
      {O_ENEMIGO_05, O_NEGRO_MINI_ANTIBALL},  // It wakes, and dies a frame later.
      {O_ENEMIGO_08, TELEP},
      {O_ENEMIGO_11, ghosts - TELEP},
      {O_ENE_04, ghosts},
      {O_CON_07, ghosts},
      {O_EX_01, ghosts},
      {O_WAVE_01, player_forms - range(O_WAVE, O_MINI_ANTIWAVE)},
      {O_STAR_01, player_forms - O_STAR},
      {O_STAR_TRAMPA, player_forms - O_STAR},
      {O_BOSS_01_RETIRADA, player_forms},
  };
  // Several rows are written as player_forms less a few, so a form added to that set would count
  // as spared in them. The fixed size draws attention to such a change.
  ASSERT_EQ(player_forms.size(), 47);
  for (const auto& [hazard, spared] : cases) {
    // Comparing the members makes a failure list the kinds on each side.
    EXPECT_EQ(survivors_of(hazard).members(), spared.members()) << name_of(hazard);
  }
}

TEST(Hazards, FireworksDifferByForm) {
  const std::pair<Kind, Effect> cases[] = {
      {O_BALL, {Burst::firework, EffectSize::large, colour::purple}},
      {O_MINI_ANTIBALL, {Burst::firework, EffectSize::medium, colour::red}},
      {TELEP, {Burst::firework, EffectSize::large, colour::magenta}},
      {O_EYES, {Burst::firework, EffectSize::large, colour::magenta}},
  };
  for (const auto& [form, firework] : cases) {
    Scene scene;
    // The first effect shown is the firework of the death; at() throws if there is none, which
    // fails the test.
    EXPECT_EQ(meet(scene, form, O_ENEMIGO_06).events<event::ShowEffect>().at(0).effect, firework)
        << name_of(form);
  }
}

TEST(Hazards, TheRemoverTakesAllButTheBlackBallsWithoutADeath) {
  for (const Kind form : player_forms.members()) {
    Scene scene;
    meet(scene, form, O_DESTRUYE_PERSONAJE);
    // The form is removed without being counted as dead, so the two checks together tell the
    // remover from a hazard.
    EXPECT_EQ(scene.count(player_forms), black_balls.contains(form) ? 1 : 0) << name_of(form);
    EXPECT_EQ(scene.deaths(), 0) << name_of(form);
  }
}

// Positive speed is downward. O_BALL at 10 is falling and bounces off with -30, but at -10 it is
// rising and dies; for O_ANTIBALL, whose ground is above, the signs are the other way round.
TEST(Stomp, NeedsAFormThatCanAndAFallTowardItsGround) {
  struct Case {
    Kind form;
    double speed;
    // An empty value must stay distinct from a bounce of 0, which is why this is an optional and
    // not a plain number.
    std::optional<double> bounce;  ///< Or death.
  };
  const Case cases[] = {
      {O_BALL, 10, -30},         {O_BALL, -10, {}},
      {O_ANTIBALL, -10, 30},     {O_ANTIBALL, 10, {}},
      {O_MINI_BALL, 10, -30},    {O_UFO, 10, -20},
      {O_MINI_UFO, 10, {}},      {O_MINI_ANTIUFO, -10, 20},
      {O_ROBOT, 10, -35},        {O_ANTIROBOT_VUELA, 10, {}},
      {O_BALL_GRAVITY, 10, -20}, {O_ARA_A, 10, {}},
      {O_NAVE, 10, {}},          {O_BOMB, 10, {}},
      {O_WAVE, 10, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(name_of(each.form));
    Scene scene;
    meet(scene, each.form, O_BOSS_02, each.speed);
    // The outcomes exclude each other: either the enemy is gone and the player lives, or the
    // player has died and the enemy is still there.
    EXPECT_EQ(scene.deaths(), each.bounce ? 0 : 1);
    EXPECT_EQ(scene.count(O_BOSS_02), each.bounce ? 0 : 1);
    if (each.bounce) {
      EXPECT_EQ(scene.player().speed.y, *each.bounce);
    }
  }
}

TEST(Boosts, ThrowEachFormItsOwnWay) {
  // The order gives the columns of the table below: first the six pads, then, after the gap, the
  // six orbs. A source added here needs its number in every row that is not empty.
  constexpr std::array sources{O_SALTO_NORMAL,
                               O_SALTO_GRAVEDAD,
                               O_SALTO_CORTO,
                               O_SALTO_LARGO,
                               O_SALTO_OBLIGATORIO_ARRIBA,
                               O_SALTO_OBLIGATORIO_ABAJO,
                               O_ORBE_AMARILLO,
                               O_ORBE_AZUL,
                               O_ORBE_VERDE,
                               O_ORBE_ROSA,
                               O_ORBE_MORADO,
                               O_ORBE_BLANCO};
  // By the Up key; 0 where the form passes through.
  // clang-format off
  const std::pair<KindSet, std::array<double, sources.size()>> throws[] = {
      {O_BALL,              {-40, -35, -20, -50, -40,  40,   -30, -35,  30, -20,  30, -50}},
      {O_ANTIBALL,          { 40,  35,  20,  50,  40, -40,    30,  35, -30,  20, -30,  50}},
      {O_MINI_BALL,         {-40, -35, -20, -50, -40,  40,   -32, -35,  30, -25,  32, -50}},
      {O_MINI_ANTIBALL,     { 40,  35,  20,  50,  40, -40,    35,  35, -30,  60, -32,  50}},
      {O_UMBRIK_BALL,       { 40,  35,  20, -50,  40, -40,    35,  35, -30,  60, -32,  50}},
      {O_ROBOT,             {-35,   0, -20,   0, -35,  35,   -35, -35,  35,   0,   0,   0}},
      {O_ANTIROBOT,         { 35,   0,  20,   0,  35, -35,    35,  35, -35,   0,   0,   0}},
      {range(O_ROBOT_VUELA, O_UMBRIK_ROBOT_VUELA) - O_ANTIROBOT,
                            {-35,  37, -75,   0, -35,  35,     0,   0,   0,   0,   0,   0}},
      {O_BALL_GRAVITY,      {-30,   0, -20,   0,   0,   0,   -30,   0,  30,   0,   0,   0}},
      {O_ANTIBALL_GRAVITY,  { 30,   0,  20,   0,   0,   0,    30,   0, -30,   0,   0,   0}},
      {O_ARA_A,             {-75,   0, -20, -50, -40,  40,     0,   0,   0,   0,   0,   0}},
      {O_ANTIARA_A,         { 40,   0,  20,  50,  40, -40,     0,   0,   0,   0,   0,   0}},
      {O_NAVE,              {  0,   0,   0,   0,   0,   0,     0,   0,   0,   0, -25,   0}},
      {ships - O_NAVE,      {  0,   0,   0,   0,   0,   0,     0,   0,   0,   0,  25,   0}},
      {range(O_BOMB, O_BOMB_02),
                            {-40,   0, -20, -50,   0,   0,   -30,   0,   0, -20,   0, -50}},
      {{O_BOMB_03, O_STAR}, {-40, -35, -20, -50,   0,   0,   -30, -35,  30, -20,   0, -50}},
      {range(O_WAVE, O_MINI_ANTIWAVE) | range(O_UFO, O_MINI_ANTIUFO) | black_balls | O_EYES |
       range(O_MINI_BALL_GRAVIT, O_UMBRIK_ANTIBALL_GRAVITY), {}},
  };
  // clang-format on
  for (const auto& [forms, speeds] : throws) {
    // A row stands for each form of its set, and every form is tried on all twelve sources in
    // scenes of its own.
    for (const Kind form : forms.members()) {
      Scene alone;
      // Gravity changes the speed even without a throw, so passing through is not a speed of 0.
      // This is the speed after one free frame, which the form must also have where the table
      // holds 0.
      const double unthrown = alone.place(form, mid_air).run().player().speed.y;
      for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(testing::Message() << name_of(form) << " on " << name_of(sources[i]));
        Scene scene;
        // The key is down before the frame runs, since orbs act only on a button. Pads are met
        // with it held as well.
        meet(scene.hold(Button::up), form, sources[i]);
        // O_ROBOT has 0 under O_SALTO_GRAVEDAD, so it must be as fast as when alone; under
        // O_SALTO_NORMAL it must have exactly -35.
        EXPECT_EQ(scene.player().speed.y, speeds[i] == 0 ? unthrown : speeds[i]);
        // An orb that has thrown leaves one O_ORBE_NEGRO. A pad leaves none, and neither does an
        // orb that the form passes through.
        EXPECT_EQ(scene.count(O_ORBE_NEGRO), speeds[i] != 0 && orbs.contains(sources[i]) ? 1 : 0);
      }
    }
  }
}

TEST(Boosts, SomeChangeTheForm) {
  // Each row is a form, what it meets and what it then is. O_MINI_ROBOT and O_BOMB_02 appear as
  // their own result, because they must stay as they are.
  const std::array<Kind, 3> changes[] = {
      {O_BALL, O_ORBE_AZUL, O_ANTIBALL},
      {O_MINI_ANTIBALL, O_ORBE_VERDE, O_MINI_BALL},
      {O_UMBRIK_BALL, O_SALTO_GRAVEDAD, O_MINI_ANTIBALL},
      {O_UMBRIK_BALL, O_ORBE_AZUL, O_MINI_BALL},
      {O_ROBOT, O_ORBE_VERDE, O_ANTIROBOT},
      {O_MINI_ROBOT, O_SALTO_GRAVEDAD, O_MINI_ROBOT},
      {O_ANTIBALL_GRAVITY, O_ORBE_VERDE, O_BALL_GRAVITY},
      {O_ARA_A, O_SALTO_GRAVEDAD, O_ANTIARA_A},
      {O_BOMB_02, O_SALTO_GRAVEDAD, O_BOMB_02},
      {O_BOMB_03, O_SALTO_GRAVEDAD, O_ANTIBALL},
      {O_STAR, O_ORBE_AZUL, O_ANTIBALL},
  };
  for (const auto& [form, source, result] : changes) {
    Scene scene;
    EXPECT_EQ(meet(scene.hold(Button::up), form, source).player().kind, result) << name_of(form);
  }
}

TEST(Boosts, AnOrbWaitsForTheButtonAndActsOnce) {
  Scene scene;
  // Without a button only gravity acts, which adds -5.5 a frame to this form.
  EXPECT_EQ(meet(scene, O_MINI_ANTIBALL, O_ORBE_ROSA).player().speed.y, -5.5);
  // The default button gives 25 here, while the table above, made with Up, has 60 for the same
  // form and orb.
  EXPECT_EQ(scene.hold().run().player().speed.y, 25);
  // 25 - 5.5 = 19.5: gravity alone acts, so the orb does not throw again while the button stays
  // down.
  EXPECT_EQ(scene.run().player().speed.y, 19.5);
}

TEST(Boosts, TheRedOrbHoldsThePlayerUntilTheRelease) {
  // Pairs each form with the one it has after the release. O_UMBRIK_BALL, O_BOMB_03 and O_STAR do
  // not come back as themselves.
  const std::pair<Kind, Kind> cases[] = {
      {O_BALL, O_ANTIBALL},
      {O_ANTIBALL, O_BALL},
      {O_MINI_BALL, O_MINI_ANTIBALL},
      {O_MINI_ANTIBALL, O_MINI_BALL},
      {O_UMBRIK_BALL, O_MINI_BALL},
      {O_BOMB_03, O_ANTIBALL},
      {O_STAR, O_ANTIBALL},
      {O_BALL_GRAVITY, O_ANTIBALL_GRAVITY},
      {O_ANTIBALL_GRAVITY, O_BALL_GRAVITY},
  };
  for (const auto& [form, released_as] : cases) {
    SCOPED_TRACE(name_of(form));
    Scene scene;
    // The orb lies 35 to the right and 5 below, so its position and the player's can be told apart
    // in the checks.
    scene.place(form, mid_air).place(O_ORBE_ROJO, mid_air + Vec{35, 5}).hold().run(11);
    EXPECT_EQ(scene.count(changeable_forms), 0);
    // While held, the player is replaced by one of the black forms, which takes the height of the
    // orb but keeps its own place across.
    EXPECT_EQ(scene.the(range(O_NEGRO_BALL, O_NEGRO_ANTIBALL_GRAVITY)).position, (mid_air + Vec{0, 5}));

    EXPECT_EQ(scene.release().run(3).player().kind, released_as);
    // The player must not have been carried along sideways by the time it is released.
    EXPECT_EQ(scene.player().position.x, mid_air.x);
    EXPECT_EQ(scene.deaths(), 0);
  }
}

TEST(Trails, DoNotPileUpInTenMinutes) {
  // Gathers the trails of all the forms, so that the last check can ask whether each kind of trail
  // was left by at least one of them. A kind that never appeared would meet the limit below
  // without having been tested.
  KindSet seen;
  for (const Kind form : player_forms.members()) {
    Scene scene;
    scene.lay_boundary().place(form, mid_air);
    for (int frame = 0; frame < 10 * 60 * frames_per_second; ++frame) {
      // Kept in the air, in view, and from finishing a charge.
      Instance& player = scene.run().player();
      player.position = mid_air;
      player.speed = {};
      player.image = 0;
    }
    // Counted after the ten minutes: trails that were never removed would by then number far more
    // than 35.
    EXPECT_LE(scene.count(trails), 35) << name_of(form);
    for (const Instance& trail : scene.every(trails)) seen.add(trail.kind);
  }
  EXPECT_EQ(seen.members(), trails.members());
}

}  // namespace
}  // namespace zorvel
