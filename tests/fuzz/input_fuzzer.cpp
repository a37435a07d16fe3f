#include "files/input_script.hpp"
#include "fuzzer.hpp"

void zorvel::read_fuzzed(std::string_view text) {
  const InputScript script(text);
  std::vector<Input> frames;
  for (int frame = 1; frame <= 50; ++frame) frames.push_back(script.at(frame));

  const InputScript rewritten(format_input_script(frames));
  for (int frame = 1; frame <= 50; ++frame) require(rewritten.at(frame) == script.at(frame));
}
