#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/error.hpp"
#include "files/replay_output.hpp"
#include "flow/game.hpp"

namespace zorvel {

/// Each fuzzer defines this. It may refuse the text with a Fault, and must fail in no other way.
void read_fuzzed(std::string_view text);

inline void require(bool promise) {
  if (!promise) std::abort();
}

/// Long enough for a death and a restart, with a jump, a save and a load on the way.
inline void play(Game& game) {
  for (int frame = 1; frame <= 48 && !game.has_ended(); ++frame) {
    Input input{.pointer = {300, 570}};
    input.set(Button::primary, frame % 8 > 4).set(Button::a, frame == 3).set(Button::s, frame == 9);
    game.run_frame(input);
  }
  std::string line;
  append_frame(line, 0, game.world(), range(all_kinds().front(), all_kinds().back()));
}

}  // namespace zorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    zorvel::read_fuzzed({reinterpret_cast<const char*>(data), size});
  } catch (const zorvel::Fault&) {
  }
  return 0;
}
