/*
 * Checks the tables of kinds, sprites, sets and looks against each other and against fixed counts.
 * A kind added to or dropped from one of the counted sets needs its number here changed too.
 */
#include "flow/death.hpp"
#include "speed/speed.hpp"
#include "support/scene.hpp"
#include "themes/themes.hpp"

namespace zorvel {
namespace {

TEST(Catalogue, NamesLeadBackToTheirKindsAndSprites) {
  // The round trip also rules out shared names, since a name can lead back to only one kind.
  for (const Kind kind : all_kinds()) EXPECT_EQ(kind_named(name_of(kind)), kind);
  for (const Sprite sprite : all_sprites()) EXPECT_EQ(sprite_named(name_of(sprite)), sprite);
  EXPECT_EQ(name_of(sprite_of(O_BALL)), "S_BALL");
  EXPECT_EQ(kind_named(""), std::nullopt);
}

TEST(Catalogue, SetsHaveTheirSizesAndHoldNoFreeNumbers) {
  const std::pair<KindSet, int> sets[] = {
      {changeable_forms, 43}, {player_forms, 47}, {solids, 37},       {hazards, 43},     {trails, 16},
      {scroll_list, 336},     {freeze_list, 164}, {tinted_kinds, 34}, {decorations, 45}, {music_kinds, 22},
  };
  for (const auto& [set, size] : sets) {
    EXPECT_EQ(set.size(), size);
    // The size and the list of members are counted separately and must agree.
    EXPECT_EQ(std::ssize(set.members()), size);
  }
  // All but one of the 164 kinds in freeze_list are in scroll_list as well.
  EXPECT_THAT((freeze_list - scroll_list).members(), testing::ElementsAre(O_VACIO_30));
}

TEST(Catalogue, LooksKeepWhatTheRulesRelyOn) {
  for (const Kind kind : all_kinds()) {
    SCOPED_TRACE(name_of(kind));
    const Look& look = look_of(kind);
    // The conditions of the form !a || b read as "if a, then b": a hazard must be narrower than
    // its drawn size, and a kind that handles the end of its animation must have one that
    // advances.
    EXPECT_TRUE(look.shape.width <= look.size.width && look.shape.height <= look.size.height);
    EXPECT_TRUE(!hazards.contains(kind) || look.shape.width < look.size.width);
    EXPECT_TRUE(!rulebook().handler(kind, Hook::animation_end) || look.speed > 0);
    EXPECT_TRUE(look.depth != Depth::portal || look.shape.width > 50);
  }
  EXPECT_LE(look_of(O_SALTO_GRAVEDAD).shape.height, 25);
}

}  // namespace
}  // namespace zorvel
