// Filled shapes the renderer has no call for.
#pragma once
#include <SDL.h>

namespace kv::sdl {

// A rectangle with rounded corners; radius in the
// same coordinates as the rectangle, colour blended with its alpha.
void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color color);

}  // namespace kv::sdl
