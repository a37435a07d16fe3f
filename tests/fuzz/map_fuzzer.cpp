#include "files/map.hpp"
#include "files/slot_format.hpp"
#include "fuzzer.hpp"
#include "rulebook/rulebook.hpp"

void zorvel::read_fuzzed(std::string_view text) {
  const std::string menu(R_MENU_PRINCIPAL);
  tiled::TilesetShelf tilesets;
  const Map map = parse_map(text, data_root() / "assets/rooms", std::array{menu}, tilesets);
  const Rooms rooms{{.name = menu, .role = RoomRole::screen},
                    {.name = "fuzzed", .size = map.size, .placements = map.placements}};
  SaveSlot slot;
  Game game(rulebook(), rooms, slot, 0, 1);
  play(game);

  // Whatever a map leads to can be saved and loaded.
  const State& state = game.world().state();
  try {
    require(decode_slot(encode_slot(state, rooms), rooms) == state);
  } catch (const Fault& fault) {
    complain(fault.what());
    std::abort();
  }
}
