#include "platform/services.hpp"

#include <SDL.h>

#include "files/error.hpp"
#include "files/settings.hpp"

namespace zorvel {

void open_page(const std::string& address) {
  if (!is_web_address(address)) {
    complain("will not open " + quote(address) + ": it is not an http or https address");
    return;
  }
  // SDL passes it to the desktop's opener as one argument, so no shell ever reads it. Whether a
  // browser then comes up is the desktop's affair.
  SDL_OpenURL(address.c_str());
}

}  // namespace zorvel
