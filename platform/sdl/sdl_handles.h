// Owning handles for SDL objects, so that every early return frees them.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

namespace kv::sdl {

struct SdlFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

}  // namespace kv::sdl
