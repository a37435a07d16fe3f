#include "files/settings.hpp"
#include "fuzzer.hpp"

void zorvel::read_fuzzed(std::string_view text) {
  for (const std::string& address : with_changes({}, text).addresses) {
    if (is_web_address(address)) require(address.starts_with('h') || address.starts_with('H'));
  }
}
