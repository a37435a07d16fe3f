/*
 * Tests how speed portals change the leftward speed of scrolling objects: which kinds follow, from
 * which frame, for which player forms, and whether a row of blocks stays without gaps. Scenes
 * start with the form already on the portal, or with portals along the floor.
 */
#include "speed/speed.hpp"

#include "support/scene.hpp"

namespace zorvel {
namespace {

constexpr std::pair<Kind, double> portals[] = {{O_VELOCIDAD_XMITAD, 11}, {O_VELOCIDAD_X1, 15},
                                               {O_VELOCIDAD_X2, 23},     {O_VELOCIDAD_X3, 31},
                                               {O_VELOCIDAD_X4, 41},     {O_VELOCIDAD_X5, 50}};

TEST(SpeedPortals, ChangeExactlyTheScrollListFromTheNextFrameOn) {
  for (const auto& [portal, speed] : portals) {
    Scene scene;
    scene.place(O_EYES, {300, 300}).place(portal, {300, 300});
    double y = 0;
    for (const Kind kind : all_kinds()) {
      // Steps of 900 in y keep the kinds far apart from each other.
      if (kind != O_MUERTE) scene.place({.kind = kind, .position = {-9000, y += 900}, .speed = Vec{-1, 0}});
    }
    KindSet changed;
    for (const Instance& each : scene.run().state().instances) {
      // Position -9001 shows that this frame still moved the object by its old speed of -1; the
      // new speed first moves it in the next.
      if (each.speed == Vec{-speed, 0} && each.position.x == -9001) changed.add(each.kind);
    }
    // The boss's shot sets its own speed in every step, before the portal does.
    EXPECT_EQ(changed.members(), (scroll_list - O_EX_01).members()) << name_of(portal);
  }
}

TEST(SpeedPortals, AnswerEveryFormButShipsAtTheThird) {
  for (const auto& [portal, speed] : portals) {
    for (const Kind form : player_forms.members()) {
      Scene scene;
      scene.place(form, {300, 300}).place(portal, {300, 300}).pin(O_PEX_01, {}).run();
      const bool ignored = portal == O_VELOCIDAD_X3 && ships.contains(form);
      EXPECT_EQ(scene.the(O_PEX_01).speed.x, ignored ? 0 : -speed) << name_of(portal) << name_of(form);
    }
  }
}

TEST(SpeedPortals, LeaveBlocksFlushThroughAnySequence) {
  Scene scene;
  scene.lay_floor(400).stand(O_BALL);
  Random random;
  for (int i = 1; i <= 30; ++i) scene.stand(portals[static_cast<int>(random.below(6))].first, 610.0 * i);
  const std::vector<Instance> blocks = scene.run(700).every(O_PISO_01);
  EXPECT_EQ(scene.deaths(), 0);
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    // A block that went from 15 to 23 one frame late would sit 8 pixels off from its neighbour.
    ASSERT_EQ(blocks[i].position - blocks[i - 1].position, (Vec{60, 0}));
  }
}

}  // namespace
}  // namespace zorvel
