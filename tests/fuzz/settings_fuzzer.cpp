#include "files/json.hpp"
#include "files/settings.hpp"
#include "fuzzer.hpp"

void zorvel::read_fuzzed(std::string_view text) {
  const Settings settings = with_changes({}, text);
  // The reader takes no text that the parser refuses.
  require(Json::accept(text));
  for (const std::string& address : settings.addresses) {
    if (is_web_address(address)) require(address.starts_with('h') || address.starts_with('H'));
  }
}
