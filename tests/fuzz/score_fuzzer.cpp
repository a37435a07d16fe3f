#include <stdexcept>
#include <vector>

#include "fuzzer.hpp"
#include "synth/synthesiser.hpp"

/// A score is refused with its fault, or it plays: long enough for the settings to reach every part.
void zorvel::read_fuzzed(std::string_view text) {
  Score score;
  try {
    score = parse_score(text);
  } catch (const std::runtime_error& fault) {
    throw Fault(fault.what());
  }
  std::vector<std::int16_t> samples(synth::samples_in(0.1));
  Synthesiser(score).render(samples);
}
