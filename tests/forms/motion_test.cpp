// How each form answers the button, frame by frame.

#include <string_view>
#include <vector>

#include "support/scene.hpp"

namespace zorvel {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

enum Start { on_floor, under_ceiling, in_air };

struct Path {
  Kind form;
  Start start;
  std::string_view button;    ///< A character a frame: '#' held, '.' up.
  std::vector<double> rises;  ///< In each of those frames.
};

void expect_paths(std::initializer_list<Path> paths) {
  for (const Path& path : paths) {
    SCOPED_TRACE(testing::Message() << name_of(path.form) << ' ' << path.button);
    Scene scene;
    if (path.start == on_floor) scene.lay_floor().stand(path.form).run(2);
    if (path.start == under_ceiling) scene.lay_ceiling().hang(path.form).run(2);
    if (path.start == in_air) scene.place(path.form, {Scene::player_x, 360});

    std::vector<double> rises;
    for (const char button : path.button) {
      const double before = scene.player().position.y;
      (button == '#' ? scene.hold() : scene.release()).run();
      rises.push_back(before - scene.player().position.y);
    }
    EXPECT_THAT(rises, Pointwise(DoubleNear(tolerance), path.rises));
    EXPECT_EQ(scene.player().position.x, Scene::player_x);
  }
}

TEST(Motion, BallJumps122Point4PixelsInEightFrames) {
  Scene scene;
  const double rest = scene.lay_floor().stand(O_BALL).player().position.y;
  scene.tap().run(6);
  EXPECT_NEAR(rest - scene.player().position.y, 122.4, tolerance);
  EXPECT_NEAR(scene.player().speed.y, -0.6, tolerance);
  EXPECT_NEAR(scene.run().player().speed.y, 3.6, tolerance);
}

TEST(Motion, BallsJumpOnlyFromTheirGroundButTheUmbrikBallClimbs) {
  expect_paths({
      {O_BALL, in_air, "##", {-4.2, -8.4}},
      {O_ANTIBALL, under_ceiling, "##", {-27.8, -23.6}},
      {O_ANTIBALL, on_floor, "##", {0, 0}},
      {O_MINI_BALL, on_floor, "##", {30, 24.5}},
      {O_MINI_ANTIBALL, under_ceiling, "##", {-24.5, -19}},
      {O_UMBRIK_BALL, on_floor, "###.#", {25, 19.5, 19.5, 14, 19.5}},
  });
}

TEST(Motion, WavesTurnInTheFrameOfThePressAndOfTheRelease) {
  expect_paths({
      {O_WAVE, in_air, "..##.", {0, -15, 15, 15, -15}},
      {O_ANTIWAVE, in_air, "..#.", {0, 15, -15, 15}},
      {O_MINI_WAVE, in_air, "..#.", {0, -30, 30, -30}},
      {O_MINI_ANTIWAVE, in_air, "..#.", {0, 30, -30, 30}},
  });
}

TEST(Motion, UfosAreKickedOnceAPress) {
  expect_paths({
      {O_UFO, on_floor, "###########", {18, 16, 14, 12, 10, 8, 6, 4, 2, 0, -2}},  // 90 in all
      {O_UFO, in_air, "#........#", {16, 14, 12, 10, 8, 6, 4, 2, 0, 16}},         // 72
      {O_ANTIUFO, under_ceiling, "#..", {-16, -14, -12}},
      {O_MINI_UFO, on_floor, "#.........", {25, 22, 19, 16, 13, 10, 7, 4, 1, -2}},  // 117
      {O_MINI_ANTIUFO, under_ceiling, "#..", {-22, -19, -16}},
  });
}

TEST(Motion, RobotsFlyWhileHeldWithTheGravityThatTheyTookOffWith) {
  expect_paths({
      {O_ROBOT, on_floor, "###....", {16, 16, 16, 11, 6, 1, -4}},
      // Held through the landing in the seventh frame.
      {O_ROBOT, on_floor, "#.########", {16, 11, 6, 1, -4, -9, -14, -7, 11, 11}},
      {O_ANTIROBOT, under_ceiling, "##...", {-11, -11, -6, -1, 4}},
      {O_MINI_ROBOT, on_floor, "##....", {15, 15, 11, 7, 3, -1}},
      {O_MINI_ANTI_ROBOT, under_ceiling, "##...", {-11, -11, -7, -3, 1}},
      {O_UMBRIK_ROBOT, on_floor, "##...##.", {16, 16, 10, 4, -2, 10, 10, 4}},
  });
}

TEST(Motion, GravityBallsFlipOnTheirGroundButMiniAndUmbrikOnesAnywhere) {
  expect_paths({
      {O_BALL_GRAVITY, on_floor, "#.#..", {1, 5.2, 9.4, 13.6, 17.8}},
      {O_ANTIBALL_GRAVITY, under_ceiling, "#.#.", {-5.2, -9.4, -13.6, -17.8}},
      {O_BALL_GRAVITY,
       in_air,
       "...........",
       {-4.2, -8.4, -12.6, -16.8, -21, -25.2, -29.4, -33.6, -37.8, -42, -44.2}},
      {O_MINI_BALL_GRAVIT, on_floor, "#...#.", {1, 3.5, 6, 8.5, 5, 1.5}},
      {O_MINI_BALL_GRAVIT, in_air, "..#", {-3.5, -7, 3.5}},
      {O_UMBRIK_BALL_GRAVITY, in_air, ".#.#", {-4.2, 5.2, 9.4, 5.2}},
      {O_UMBRIK_ANTIBALL_GRAVITY, under_ceiling, "#.", {-4.2, -8.4}},
  });
}

TEST(Motion, ShipsThrustExactlyWhileHeld) {
  expect_paths({
      {O_NAVE, on_floor, "###.....", {1.5, 3, 4.5, 3.3, 2.1, 0.9, -0.3, -1.5}},
      {O_ANTINAVE, under_ceiling, "##.", {-1.5, -3, -1.8}},
      {O_MINI_NAVE, on_floor, "###.....", {1.8, 3.6, 5.4, 3.9, 2.4, 0.9, -0.6, -2.1}},
      {O_MINI_ANTINAVE, under_ceiling, "##.", {-1.8, -3.6, -2.1}},
      {O_UMBRIK_NAVE, on_floor, "##.", {1.6, 3.2, 1.9}},
  });
}

TEST(Motion, SpiderFlippedOnAFloorStaysUntilTheFloorEnds) {
  Scene scene;
  const double rest = scene.lay_floor(10).lay_ceiling().stand(O_ARA_A).player().position.y;
  scene.tap().tap().run(17);
  EXPECT_EQ(scene.the(O_ANTIARA_A).position.y, rest);
  ASSERT_EQ(scene.events<event::ShowEffect>().size(), 2U);
  EXPECT_EQ(scene.events<event::ShowEffect>()[0].at.y, rest - 48);

  EXPECT_EQ(scene.run(20).the(O_ANTIARA_A).shape().top, Scene::ceiling_y);
  EXPECT_EQ(scene.hold().run().the(O_ARA_A).shape().top, Scene::ceiling_y + 25);
}

TEST(Motion, BombJumpsHigherTheLongerItCharged) {
  const std::pair<int, double> jumps[] = {{1, 20}, {11, 20}, {13, 40}, {23, 40}, {25, 50}, {47, 50}};
  for (const auto& [frames, jump] : jumps) {
    Scene scene;
    scene.lay_floor().stand(O_BOMB).hold().run(frames).release().run();
    EXPECT_EQ(scene.the(O_BOMB).shape().bottom, Scene::floor_y - jump) << frames;
  }
}

TEST(Motion, BombExplodesWhenHeldTooLongAndLosesItsChargeInTheAir) {
  Scene held;
  EXPECT_EQ(held.lay_floor().stand(O_BOMB).hold().run(48).deaths(), 0);
  EXPECT_EQ(held.run().deaths(), 1);

  Scene falling;
  EXPECT_GT(falling.lay_floor(6).stand(O_BOMB).hold().run(10).the(O_BOMB_01).speed.y, 0);
  EXPECT_GT(falling.release().run().the(O_BOMB).speed.y, 0);
}

}  // namespace
}  // namespace zorvel
