#include <algorithm>

#include "files/slot_format.hpp"
#include "fuzzer.hpp"
#include "rulebook/rulebook.hpp"

/// The text is a slot without its last line. A fuzzer would never hit on the right checksum, so it is
/// given one, unless it has made its own attempt.
void zorvel::read_fuzzed(std::string_view text) {
  const Rooms rooms{{.name = std::string(R_MENU_PRINCIPAL), .role = RoomRole::screen},
                    {.name = "fuzzed", .placements = {{.kind = O_BALL}, {.kind = O_BOTON_SALA}}}};
  const bool has_checksum = text.find("checksum") != std::string_view::npos;
  const State state = decode_slot(has_checksum ? text : with_checksum(std::string(text)), rooms);

  SaveSlot slot;
  Game game(rulebook(), rooms, slot);
  game.world().restore(state);
  play(game);

  // However near their end the slot's ids were, play has kept them ascending.
  const State& later = game.world().state();
  require(std::ranges::adjacent_find(later.instances, std::ranges::greater_equal(), &Instance::id) ==
              later.instances.end() &&
          (later.instances.empty() || later.instances.back().id < later.next_id));
  // And the game's own save of what play made of it loads again.
  bool loads = true;
  try {
    decode_slot(encode_slot(later, rooms), rooms);
  } catch (const Fault&) {
    loads = false;
  }
  require(loads);
}
