/*
 * Compares a scene with a theme portal to one without, instance by instance, and then follows the
 * tint to particles that appear later. The comparison rests on both scenes being laid out in the
 * same order, so that one index means the same instance in both.
 */
#include "themes/themes.hpp"

#include "support/scene.hpp"

namespace zorvel {
namespace {

TEST(Themes, ChangeExactlyTheCarriersAndTheTintedKinds) {
  const struct {
    Kind portal;
    Colour tint;
    Kind carrier;
  } themes[] = {
      {O_TEMA_ROJO, 255, object363},        {O_TEMA_MORADO, 16711808, object370},
      {O_TEMA_AZUL, 16744448, object371},   {O_TEMA_AMARILLO, 8454143, object373},
      {O_TEMA_ROSA, 16711935, object370},   {O_TEMA_VERDE, 65408, object374},
      {O_TEMA_NEGRO, 16777215, object1094}, {O_TEMA_BLANCO, 0, object977},
  };
  const auto lay_everything = [](Scene& scene) {
    double y = 0;
    for (const Kind kind : all_kinds()) {
      if (kind != O_MUERTE) scene.place(kind, {-9000, y += 900});
    }
    // A tint of 1 is none of the themes' tints, so even the theme whose tint is 0 leaves a visible
    // change.
    scene.place(O_EYES, {300, 300}).world().for_each(tinted_kinds, [](Instance& each) { each.tint = 1; });
  };
  Scene plain;
  lay_everything(plain);
  // O_PEX_01 stands in for the portal, so both scenes run one frame with equally many instances.
  plain.place(O_PEX_01, {}).run();

  for (const auto& [portal, tint, carrier] : themes) {
    Scene scene;
    lay_everything(scene);
    scene.place(portal, {300, 300}).run();
    // One fewer than all kinds, as O_MUERTE is not laid out. Whether a tint is due depends on the
    // kind after the change, since a carrier may have become another kind.
    for (std::size_t i = 0; i + 1 < all_kinds().size(); ++i) {
      const Instance& without = plain.state().instances[i];
      const Instance& with = scene.state().instances[i];
      EXPECT_EQ(with.kind, carriers.contains(without.kind) ? carrier : without.kind);
      EXPECT_EQ(with.tint, tinted_kinds.contains(with.kind) ? tint : without.tint) << name_of(with.kind);
    }
  }
}

TEST(Themes, ReachLaterParticlesThroughTheCarrier) {
  Scene scene;
  scene.place(O_EYES, {300, 300}).place(O_TEMA_ROJO, {300, 300}).place(O_PARTY_05, {1300, 100});
  scene.place(carrier::grey, {1200, 100}).run(11);
  // The portal is met long before, yet the particle is still white after 11 frames and red by
  // frame 14.
  EXPECT_EQ(scene.the(object385).tint, colour::white);
  EXPECT_EQ(scene.run(3).the(object385).tint, colour::red);
  EXPECT_LE(scene.run(600).count(object385), 6) << "they end with their animation";
}

}  // namespace
}  // namespace zorvel
