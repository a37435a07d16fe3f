// The shipped levels, checked like code.

#include <functional>
#include <set>

#include "files/input_script.hpp"
#include "files/rooms.hpp"
#include "flow/game.hpp"
#include "search/review.hpp"
#include "support/scene.hpp"

namespace zorvel {
namespace {

using testing::IsEmpty;

constexpr int level_count = 8;

const Rooms& rooms() {
  static const Rooms shipped = load_rooms();
  return shipped;
}

std::size_t room_of(const std::string& family, int number) {
  return find_room(rooms(), family + "_0" + std::to_string(number)).value();
}

InputScript recorded_run_of(std::size_t room) {
  return read_input_script(data_root() / read_room_list().at(room).run);
}

Review review_of(const std::string& family, int number) {
  const std::size_t room = room_of(family, number);
  const InputScript script = recorded_run_of(room);
  zorvel::Run run;
  for (int frame = 1; frame <= script.last_change(); ++frame) run.push_back(script.at(frame));
  return {rooms(), room, run};
}

class Level : public testing::TestWithParam<int> {
 protected:
  const Review level = review_of("R_NIVEL", GetParam());
  const Review practice = review_of("R_PRACTICA", GetParam());
};

TEST_P(Level, ItsRecordedRunFinishesItAndItsPracticeRoom) {
  EXPECT_THAT(level.try_recorded_run(), IsEmpty());
  EXPECT_THAT(practice.try_recorded_run(), IsEmpty());
}

TEST_P(Level, LazyHandsLoseAndStrayRunsEnd) {
  EXPECT_THAT(level.try_lazy_hands(), IsEmpty());
  EXPECT_THAT(level.try_strays(60), IsEmpty());
}

TEST_P(Level, IsFairToHumanHands) {
  const int every = GetParam() == 1 ? 5 : 3;
  for (int phase = 0; phase < every; ++phase) EXPECT_THAT(level.try_hands({every, phase}), IsEmpty());
}

TEST_P(Level, PracticeComesBackToACheckpointThatLeadsOn) {
  EXPECT_THAT(practice.try_checkpoints(3), IsEmpty());
}

Box picture_of(Vec centre, Size size, Vec scale) {
  return Box::around(centre, {size.width * scale.x, size.height * scale.y});
}

Box picture_of(const Instance& instance) {
  return picture_of(instance.position, look_of(instance.sprite).size, instance.scale);
}

Box picture_of(const Placement& placement) {
  return picture_of(placement.position, look_of(placement.kind).size, placement.scale);
}

constexpr Box whole_view{0, 0, view_size.width, view_size.height};

/// Whether one picture covers part of another where the player can see it.
bool covers_in_sight(const Box& one, const Box& other) {
  const Box common{std::max(one.left, other.left), std::max(one.top, other.top),
                   std::min(one.right, other.right), std::min(one.bottom, other.bottom)};
  return common.overlaps(whole_view);
}

/// Plays the room's recorded run, with `change` made to its input, and shows each frame to `look` until
/// the room is left.
void play_recorded_run(std::size_t room, const std::function<void(int, Input&)>& change,
                       const std::function<void(const World&)>& look) {
  const InputScript script = recorded_run_of(room);
  SaveSlot slot;
  Game game(rulebook(), rooms(), slot, 0, room);
  for (int frame = 1; game.world().state().room == room && frame <= longest_attempt; ++frame) {
    Input input = script.at(frame);
    change(frame, input);
    game.run_frame(input);
    look(game.world());
  }
}

void as_recorded(int, Input&) {}

/// Both keys that leave a level lead to the menu, and Backspace says goodbye on the way, once.
TEST_P(Level, ItsKeysLeadToTheMenuAndBackspaceSaysGoodbyeOnce) {
  constexpr int pressed = 20;
  constexpr int let_go = 30;
  const struct {
    const char* name;
    Button key;
    std::vector<std::string> messages;
  } cases[] = {
      {"Backspace", Button::backspace, {"BYE :v"}},
      {"Escape", Button::escape, {}},
  };
  for (const auto& [name, key, expected] : cases) {
    SCOPED_TRACE(name);
    std::vector<std::string> messages;
    std::string_view last_room;
    play_recorded_run(
        room_of("R_NIVEL", GetParam()),
        [key](int frame, Input& input) { input.set(key, pressed <= frame && frame < let_go); },
        [&](const World& world) {
          last_room = world.room().name;
          for (const Event& event : world.events()) {
            if (const auto* message = std::get_if<event::Message>(&event))
              messages.emplace_back(message->text);
          }
        });
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(last_room, R_MENU_PRINCIPAL);
  }
}

/// A sign is there to be read: what holds its place in the view, as a boss and its shield do, never
/// stands in front of it. The player does, and what scrolls by comes and goes.
TEST_P(Level, NothingThatHoldsItsPlaceHidesASign) {
  std::set<std::string> hidden;
  play_recorded_run(room_of("R_NIVEL", GetParam()), as_recorded, [&](const World& world) {
    const std::vector<Instance>& instances = world.state().instances;
    for (const Instance& sign : instances) {
      const Placement* placement = world.placement_of(sign);
      if (placement == nullptr || placement->label.empty()) continue;
      for (const Instance& other : instances) {
        const Depth depth = look_of(other.sprite).depth;
        const bool holds_its_place =
            &other != &sign && other.speed.x == 0 && !player_forms.contains(other.kind);
        if (holds_its_place && Depth::sign < depth && depth < Depth::hidden &&
            covers_in_sight(picture_of(other), picture_of(sign))) {
          hidden.insert(placement->label.text() + " by " + std::string(name_of(other.kind)));
        }
      }
    }
  });
  EXPECT_THAT(hidden, IsEmpty());
}

class LevelWithALogo : public testing::TestWithParam<int> {};

/// The finish as the player sees it: while the logo is in sight, it hides neither the arch nor a prop.
TEST_P(LevelWithALogo, ItsLogoComesInClearOfTheArchAndTheProps) {
  int frames_in_sight = 0;
  std::set<Kind> hidden;
  play_recorded_run(room_of("R_NIVEL", GetParam()), as_recorded, [&](const World& world) {
    const std::vector<Instance>& instances = world.state().instances;
    const auto logo = std::ranges::find(instances, object289, &Instance::kind);
    if (logo == instances.end()) return;
    const Box place = picture_of(*logo);
    frames_in_sight += place.left >= 0 && place.right <= view_size.width;
    for (const Instance& other : instances) {
      const bool behind = (decorations | O_VACIO_D).contains(other.kind);
      if (behind && covers_in_sight(place, picture_of(other))) hidden.insert(other.kind);
    }
  });
  EXPECT_GT(frames_in_sight, 10);
  EXPECT_THAT(hidden, IsEmpty());
}

TEST_P(Level, NoPropStandsInItsArch) {
  const std::vector<Placement>& placements = rooms()[room_of("R_NIVEL", GetParam())].placements;
  std::vector<Vec> in_the_arch;
  for (const Placement& arch : placements) {
    if (arch.kind != O_VACIO_D) continue;
    for (const Placement& prop : placements) {
      if (decorations.contains(prop.kind) && picture_of(prop).overlaps(picture_of(arch))) {
        in_the_arch.push_back(prop.position);
      }
    }
  }
  EXPECT_THAT(in_the_arch, IsEmpty());
}

TEST_P(Level, OpensWithABannerThatNamesItAsTheMenuDoes) {
  const std::string name = "R_NIVEL_0" + std::to_string(GetParam());
  const auto label_of = [](const Room& room, const auto& holds) {
    const Placement* first = nullptr;
    for (const Placement& each : room.placements) {
      if (!each.label.empty() && holds(each) && (!first || each.position.x < first->position.x))
        first = &each;
    }
    return first ? first->label : "(none)";
  };
  const Room& menu = rooms().at(find_room(rooms(), R_MENU_PRINCIPAL).value());
  const std::string button = label_of(menu, [&](const Placement& each) { return each.room == name; });
  EXPECT_THAT(button, testing::StartsWith(std::to_string(GetParam()) + "  "));
  // Of the signs in sight as the level opens; one may wait out of sight to rise into it later.
  const auto in_sight = [](const Placement& each) { return picture_of(each).overlaps(whole_view); };
  EXPECT_EQ(label_of(rooms().at(find_room(rooms(), name).value()), in_sight), button);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Level, testing::Range(1, level_count + 1),
                         testing::PrintToStringParamName());
// The last level ends at a gate that its boss guards.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelWithALogo, testing::Range(1, level_count),
                         testing::PrintToStringParamName());

TEST(Levels, BetweenThemUseEveryFormSpeedThemePadAndOrb) {
  KindSet missed = player_forms | range(O_VELOCIDAD_XMITAD, O_TEMA_BLANCO) | pads | (orbs - O_ORBE_NEGRO);
  for (int number = 1; number <= level_count; ++number) {
    const Attempt attempt = review_of("R_NIVEL", number).recorded();
    missed = missed - attempt.forms - attempt.met;
  }
  EXPECT_THAT(missed.members(), IsEmpty());
}

/// Under the sanitizers this is the hunt for what no scene thought of.
TEST(Rooms, TakeAMillionFramesOfRandomInput) {
  const std::size_t frames_per_room = 1'000'000 / rooms().size() + 1;
  Random random;
  const auto by_chance = [&](double one_in) { return random.below(one_in) < 1; };
  for (std::size_t room = 0; room < rooms().size(); ++room) {
    SaveSlot slot;
    Game game(rulebook(), rooms(), slot, room, room);
    Input input;
    for (std::size_t frame = 0; frame < frames_per_room; ++frame) {
      if (by_chance(6)) {
        input = {.pointer = {random.below(view_size.width), random.below(view_size.height)}};
        input.set(Button::primary, by_chance(2));
        if (by_chance(30)) input.set(static_cast<Button>(random.below(button_count)));
      }
      game.run_frame(input);
      if (game.world().state().room != room) game.world().start_room(room);
    }
    EXPECT_LT(game.world().state().instances.size(), rooms()[room].placements.size() + 500)
        << "nothing piles up";
  }
}

}  // namespace
}  // namespace zorvel
