#include "platform/services.hpp"

#include <SDL.h>

#include <optional>

#include "files/error.hpp"
#include "files/settings.hpp"

namespace zorvel {

void open_page(const std::string& address) {
  if (const std::optional<std::string> fault = address_fault(address)) {
    complain("will not open " + quote(address) + ": " + *fault);
    return;
  }
  // SDL passes it to the desktop's opener as one argument, so no shell ever reads it. Whether a
  // browser then comes up is the desktop's affair.
  SDL_OpenURL(address.c_str());
}

}  // namespace zorvel
