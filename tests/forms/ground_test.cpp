// Forms on floors and under ceilings made of separate, scrolling blocks.

#include "support/scene.hpp"

namespace zorvel {
namespace {

constexpr double scroll_speeds[] = {11, 15, 23, 31, 41, 50};

constexpr KindSet floor_forms =
    KindSet{O_BALL, O_MINI_BALL, O_UMBRIK_BALL, O_UFO, O_MINI_UFO, O_ROBOT, O_MINI_ROBOT, O_UMBRIK_ROBOT} |
    KindSet{O_BALL_GRAVITY, O_MINI_BALL_GRAVIT, O_UMBRIK_BALL_GRAVITY, O_NAVE, O_MINI_NAVE, O_UMBRIK_NAVE} |
    KindSet{O_ARA_A, O_BOMB};
constexpr KindSet ceiling_forms =
    KindSet{O_ANTIBALL, O_MINI_ANTIBALL, O_ANTIUFO, O_MINI_ANTIUFO, O_ANTIROBOT, O_MINI_ANTI_ROBOT} |
    KindSet{O_ANTIBALL_GRAVITY, O_MINI_ANTIBALL_GRAVITY, O_UMBRIK_ANTIBALL_GRAVITY} |
    KindSet{O_ANTINAVE, O_MINI_ANTINAVE, O_ANTIARA_A};
constexpr KindSet landing_forms = floor_forms | ceiling_forms;

/// A form a little way off its ground, which is a row of all the solid blocks in turn.
class Track : public Scene {
 public:
  Track(Kind form, double speed, int frames) : on_floor_(floor_forms.contains(form)), speed_(speed) {
    const std::vector<Kind> blocks = solid_blocks.members();
    for (unsigned i = 0; 60.0 * i < speed * frames + view_size.width; ++i) {
      const Kind block = blocks[i % blocks.size()];
      add(block, 30 + 60.0 * i, -look_of(block).shape.height / 2);
    }
    place(form, {player_x, y_at(70)});
  }

  /// With its centre `height` off the ground.
  Track& add(Kind kind, double x, double height) {
    place({.kind = kind, .position = {x, y_at(height)}, .speed = Vec{-speed_, 0}});
    return *this;
  }

  bool is_resting() {
    const Box shape = player().shape();
    const double gap = on_floor_ ? floor_y - shape.bottom : shape.top - ceiling_y;
    return player().speed.y == 0 && gap > -tolerance && gap < 1;
  }

  bool rests_after(int frames) {
    run(frames);
    return is_resting();
  }

 private:
  double y_at(double height) const { return on_floor_ ? floor_y - height : ceiling_y + height; }

  bool on_floor_;
  double speed_;
};

template <typename Check>
void at_every_speed(const KindSet& forms, Check check) {
  for (const Kind form : forms.members()) {
    for (const double speed : scroll_speeds) {
      SCOPED_TRACE(testing::Message() << name_of(form) << " at speed " << speed);
      check(form, speed);
    }
  }
}

TEST(Ground, EveryFormThatLandsRestsOnScrollingBlocks) {
  at_every_speed(landing_forms, [](Kind form, double speed) {
    Track track(form, speed, 320);
    track.run(20);
    for (int frame = 0; frame < 300; ++frame) ASSERT_TRUE(track.rests_after(1)) << frame;
    EXPECT_EQ(track.player().kind, form);
  });
}

TEST(Ground, BallsJumpAndLandForHundredsOfFrames) {
  at_every_speed(range(O_BALL, O_UMBRIK_BALL), [](Kind form, double speed) {
    Track track(form, speed, 620);
    track.run(20);
    int landings = 0;
    for (int frame = 0; frame < 600; ++frame) {
      (track.is_resting() ? track.hold() : track.release()).run();
      ASSERT_EQ(track.deaths(), 0) << frame;
      if (track.is_resting()) ++landings;
    }
    EXPECT_GE(landings, 30);
    EXPECT_LE(landings, 70);
  });
}

TEST(Ground, AWallKillsEveryRestingFormButTheSpiders) {
  at_every_speed(landing_forms, [](Kind form, double speed) {
    Track track(form, speed, 40);
    track.add(O_BLOQUE_02, Scene::player_x + 30 * speed, 30).run(20);
    EXPECT_EQ(track.deaths(), 0);
    EXPECT_EQ(track.run(20).deaths(), spiders.contains(form) ? 0 : 1);
  });
}

// Growing included: a mini form must not end up inside its ground.
TEST(Ground, EveryRestingFormSurvivesEveryPortalThatKeepsItsSide) {
  const KindSet floor_portals{
      C_BALL, C_MINIBALL,  C_UFO,   C_MINI_UFO, C_BALL_GRAVITY, C_MINI_BALL_GRAVITY, C_ROBOT, C_MINI_ROBOT,
      C_NAVE, C_MINI_NAVE, C_ARANA, C_BOMB,     C_STAR,         O_POSION_NEGRA};
  const KindSet ceiling_portals{C_ANTIBALL,  C_MINI_ANTIBALL,  C_ANTIUFO,  C_MINI_ANTIUFO,
                                C_ANTIROBOT, C_MINI_ANTIROBOT, C_ANTINAVE, C_MINI_ANTINAVE};
  at_every_speed(landing_forms, [&](Kind form, double speed) {
    for (const Kind portal : (floor_forms.contains(form) ? floor_portals : ceiling_portals).members()) {
      Track track(form, speed, 60);
      track.add(portal, Scene::player_x + 30 * speed, 50).run(60);
      ASSERT_EQ(track.deaths(), 0) << name_of(portal);
      EXPECT_TRUE(track.is_resting()) << name_of(portal);
    }
  });
}

TEST(Ground, EveryRestingFormSurvivesThePortalsThatTurnItOver) {
  at_every_speed(landing_forms, [](Kind form, double speed) {
    const bool on_floor = floor_forms.contains(form);
    for (const Kind portal : on_floor ? std::array{C_ANTIBALL, C_ANTINAVE} : std::array{C_BALL, C_NAVE}) {
      Track track(form, speed, 40);
      track.add(portal, Scene::player_x + 30 * speed, 50).run(40);
      ASSERT_EQ(track.deaths(), 0) << name_of(portal);
      EXPECT_NE(track.player().kind, form) << name_of(portal);
    }
  });
}

TEST(Ground, RestingAntiBallsSurviveAPadAndAnOrb) {
  at_every_speed({O_ANTIBALL, O_MINI_ANTIBALL}, [](Kind form, double speed) {
    for (const Kind boost : {O_SALTO_NORMAL, O_ORBE_AMARILLO}) {
      Track track(form, speed, 70);
      track.add(boost, Scene::player_x + 30 * speed, 12).hold(Button::up).run(20);
      EXPECT_FALSE(track.rests_after(13)) << name_of(boost);
      EXPECT_TRUE(track.rests_after(35)) << name_of(boost);
    }
  });
}

TEST(Ground, GravityPadFlipsABallOnlyOnce) {
  at_every_speed({O_BALL, O_ANTIBALL, O_MINI_BALL, O_MINI_ANTIBALL}, [](Kind form, double speed) {
    Track track(form, speed, 40);
    EXPECT_NE(track.add(O_SALTO_GRAVEDAD, Scene::player_x + 30 * speed, 12).run(40).player().kind, form);
  });
}

TEST(Ground, RisingIntoABlockKills) {
  for (const Kind form : {O_BALL, O_UMBRIK_BALL, O_UFO, O_ROBOT, O_NAVE}) {
    Scene scene;
    scene.lay_floor().stand(form).pin(O_BLOQUE_02, {Scene::player_x, Scene::floor_y - 130});
    EXPECT_EQ(scene.hold().run(12).deaths(), 1) << name_of(form);
  }
}

TEST(Ground, AFastFallOntoAFloorStopsShortAndOneOntoACeilingDoesNot) {
  Scene falling;
  falling.lay_floor().place({.kind = O_BALL, .position = {300, Scene::floor_y - 77}, .speed = Vec{0, 60}});
  EXPECT_EQ(falling.run().player().shape().bottom, Scene::floor_y - 10);

  Scene rising;
  rising.lay_ceiling().place(
      {.kind = O_ANTIBALL, .position = {300, Scene::ceiling_y + 77}, .speed = Vec{0, -60}});
  EXPECT_EQ(rising.run().player().shape().top, Scene::ceiling_y);
}

}  // namespace
}  // namespace zorvel
