#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace quellory {

/// Owns something that a C library has made, and gives it back through `release`.
template <class Object, auto release>
using Owned = std::unique_ptr<Object, std::integral_constant<decltype(release), release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using Renderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

/// Passes on what an SDL call has made, or throws with SDL's reason. `attempt` reads like "open a window".
template <class Object> Object* orThrow(Object* made, const std::string& attempt) {
    if (made == nullptr) {
        throw std::runtime_error("cannot " + attempt + ": " + SDL_GetError());
    }
    return made;
}

} // namespace quellory
