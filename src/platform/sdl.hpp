#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvel {

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

/// Something of SDL's, with the function that frees it.
template <typename Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

[[noreturn]] inline void fail_to(std::string_view deed) {
  throw std::runtime_error("cannot " + std::string(deed) + ": " + SDL_GetError());
}

/// Passes on what an SDL call made, or throws what went wrong.
template <typename Handle>
Handle* needed_to(std::string_view deed, Handle* made) {
  if (!made) fail_to(deed);
  return made;
}

}  // namespace zorvel
