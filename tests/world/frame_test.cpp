// The engine's promises, shown with small rule books of their own.

#include <string>

#include "support/scene.hpp"
#include "world/actions.hpp"

namespace zorvel {
namespace {

using testing::ElementsAre;

// The handlers that a test registers write into one log, and the order of its entries is what most
// tests check. Each test gets a fresh fixture, so rules and log start out empty. The handlers hold
// a pointer to the fixture and must not outlive it.
class Frame : public testing::Test {
 protected:
  // The action keeps the bare pointer and copies the word only when it runs, so the word must live
  // as long as the action, as a literal does.
  Action note(const char* word) {
    return [this, word](World&, Instance&) { log.emplace_back(word); };
  }
  ContactRule note_other() {
    return [this](World&, Instance&, Instance& other) { log.emplace_back(name_of(other.kind)); };
  }

  Rules rules;
  std::vector<std::string> log;
};

TEST_F(Frame, StagesRunInTheirOrder) {
  // The handlers are registered out of order, so that the log can only show the engine's own
  // order. The contacts too come out as O_PISO_01 before O_VACIO_27, though both the list and the
  // scene name them the other way round.
  rules.of(O_BALL)
      .on_end_step(note("end step"))
      .on_contact({O_VACIO_27, O_PISO_01}, note_other())
      .on_step(note("step"))
      .on_pointer(Edge::held, note("held over"))
      .on_pointer(Edge::pressed, note("pressed over"))
      .on_held(Button::primary, note("primary held"))
      .on_pressed(Button::primary, note("primary pressed"))
      .on_pressed(Button::up, note("up pressed"))
      .on_held(Button::s, note("s held"))
      .on_held(Button::up, note("up held"))
      .on_begin_step(note("begin step"))
      .on_animation_end(note("animation end"));
  Scene scene(rules);
  // The image starts close enough to its end for this one frame to finish the animation, after
  // which it is back at 0.
  scene.place(O_BALL, {}).place(O_VACIO_27, {}).place(O_PISO_01, {}).player().image = 7.5;
  scene.hold().hold(Button::up).hold(Button::s).run();
  EXPECT_THAT(log, ElementsAre("animation end", "begin step", "up held", "s held", "up pressed",
                               "primary pressed", "primary held", "pressed over", "held over", "step",
                               "O_PISO_01", "O_VACIO_27", "end step"));
  EXPECT_EQ(scene.player().image, 0);
}

TEST_F(Frame, NewAndChangedInstancesJoinInFromTheNextEvent) {
  // Both O_UFO come into being during the step event, one launched and one changed, so neither
  // runs its own step in this frame, but both run the end step. The launched one has already moved
  // by its speed of 5.
  rules.of(O_BALL).on_step(all(launch(O_UFO, direction::down, 5), on_every(O_PRESA, become(O_UFO))));
  rules.of(O_UFO).on_step(note("step")).on_end_step(note("end step"));
  Scene scene(rules);
  scene.place(O_BALL, {}).place(O_PRESA, {}).run();
  EXPECT_THAT(log, ElementsAre("end step", "end step"));
  EXPECT_EQ(scene.every(O_UFO).back().position, (Vec{0, 5}));
}

TEST_F(Frame, RemovalRunsItsHandlerOnceAndEndsEveryPart) {
  // The second vanish finds the instance already removed and must not run the removal handler
  // again. Nor may the removed O_UFO still get its step or its contact in the same frame.
  rules.of(O_BALL).on_step(on_every(O_UFO, all(vanish, vanish))).on_contact(O_UFO, note("contact"));
  rules.of(O_UFO).on_step(note("step")).on_removal(note("removal"));
  Scene scene(rules);
  scene.place(O_BALL, {}).place(O_UFO, {}).run(2);
  EXPECT_THAT(log, ElementsAre("removal"));

  scene.place(O_UFO, {}).world().start_room(0);
  EXPECT_EQ(log.size(), 1U) << "the end of a room removes silently";
}

TEST_F(Frame, TouchingIsNotOverlapButThePointerCountsOnTheEdge) {
  rules.of(O_BALL).on_contact(range(O_PISO_01, O_PISO_02), note_other()).on_pointer(Edge::held, note("over"));
  Scene scene(rules);
  // The shapes touch at a distance of 57. An overlap of 1e-7 still counts as touching, while 1e-5
  // is a contact. The pointer counts at exactly 27 from the centre but not at 27.001, hence one
  // "over" in two frames.
  scene.place(O_BALL, {}).place(O_PISO_01, {57 - 1e-7, 0}).place(O_PISO_02, {0, 57 - 1e-5});
  scene.hold().point_at({27, -27}).run().point_at({27.001, 0}).run();
  EXPECT_THAT(log, ElementsAre("over", "O_PISO_02", "O_PISO_02"));
}

TEST_F(Frame, GroundFallenIntoGoesAheadOfAWallThatCame) {
  rules.of(O_BALL).on_contact(solid_blocks, note_other());
  Scene scene(rules);
  scene.place({.kind = O_BALL, .speed = Vec{0, 10}});
  // After moving, the ball is 7 deep in the floor (57 - 50) and the block 12 deep in the ball (57
  // - 45). The floor is handled first although the block was placed earlier.
  scene.place({.kind = O_BLOQUE_01, .position = {60, 0}, .speed = Vec{-15, 0}}).place(O_PISO_01, {0, 60});
  scene.run();
  EXPECT_THAT(log, ElementsAre("O_PISO_01", "O_BLOQUE_01"));
  EXPECT_EQ(scene.player().position, Vec{}) << "put back, while the solid is not";
  EXPECT_EQ(scene.the(O_BLOQUE_01).position.x, 45);
}

TEST_F(Frame, ContactsAreFoundFarFromTheViewAndAfterALeap) {
  const Action leap = [](World& world, Instance& self) { world.move_to(self, {-90000, 0}); };
  rules.of(O_BALL).on_contact(O_PISO_01, leap).on_contact(O_VACIO_27, note_other());
  Scene scene(rules);
  // The ball moves from 50000 to 50700, meets the floor there and leaps to -90000. The second
  // contact must be looked for at the new place within the same frame.
  scene.place({.kind = O_BALL, .position = {50000, 0}, .speed = Vec{700, 0}});
  scene.place(O_PISO_01, {50700, 0}).place(O_VACIO_27, {-90000, 0}).run();
  EXPECT_THAT(log, ElementsAre("O_VACIO_27"));
}

TEST_F(Frame, MoveToContactTakesWholeStepsWithinItsLimit) {
  const struct {
    double gap, speed;
    int limit;
    double moved;
  } cases[] = {{10.5, 3, 40, 10}, {50, 3, 40, 40}, {5000, 3, 0, 1000}, {10, 0, 40, 0}, {-1, -3, 40, 0}};
  for (const auto& [gap, speed, limit, moved] : cases) {
    Scene scene(rules);
    scene.place({.kind = O_BALL, .speed = Vec{0, speed}}).place(O_PISO_01, {0, 57 + gap});
    scene.world().move_to_contact(scene.player(), limit);
    EXPECT_EQ(scene.player().position, (Vec{0, moved})) << "gap " << gap;
  }
}

TEST_F(Frame, KindChangeKeepsAllButTheSprite) {
  Scene scene(rules);
  scene.place({.kind = O_ORBE_AZUL, .position = {1, 2}, .scale = {2, 3}, .speed = Vec{4, 5}}).run();
  Instance& orb = scene.the(orbs);
  orb.gravity = 6;
  orb.paint(colour::red);
  // A copy, so that later changes to the orb do not reach it. Changing to the kind it already has
  // must leave every field alone.
  Instance expected = orb;
  scene.world().change_kind(orb, O_ORBE_AZUL);
  EXPECT_EQ(orb, expected);

  scene.world().change_kind(orb, O_PEX_01);
  expected.kind = O_PEX_01;
  expected.sprite = sprite_of(O_PEX_01);
  expected.image = expected.image_speed = 0;
  EXPECT_EQ(orb, expected);
}

}  // namespace
}  // namespace zorvel
