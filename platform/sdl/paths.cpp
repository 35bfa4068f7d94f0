// The folders SDL knows for the game.
#include "platform/sdl/paths.h"

#include <SDL.h>

namespace kv::sdl {

// Copies SDL's folder strings before freeing them, and makes folder chains one parent at a time.
std::string preferencePath() {
    char* p = SDL_GetPrefPath("Kelvaro", "kelvaro");
    if (!p) return "";
    std::string out = p;
    SDL_free(p);
    return out;
}

std::string programPath() {
    char* p = SDL_GetBasePath();
    if (!p) return "";
    std::string out = p;
    SDL_free(p);
    return out;
}

}  // namespace kv::sdl
