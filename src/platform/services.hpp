#pragma once

#include <string>
#include <utility>

namespace zorvel {

/// The advertising service. Its one advert ships with the game, so a load never fails.
class Adverts {
 public:
  void load() { loaded_ = true; }
  /// Whether there is an advert to show. Each load is good for one showing.
  bool take() { return std::exchange(loaded_, false); }

 private:
  bool loaded_ = false;
};

/// Hands a web address to the browser. Any other is refused with a line on standard error.
void open_page(const std::string& address);

}  // namespace zorvel
