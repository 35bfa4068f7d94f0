// Turns SDL input events into engine input.
#pragma once
#include <SDL.h>

#include "platform/engine.h"

namespace kv::sdl {

// The engine's code for a key, or 0 for keys the game does not use.
int engineKey(SDL_Keycode key);

// Passes a mouse, key or typed-text event on to the engine; false if ev is
// none of these.
// Touches reach the game as the mouse events SDL makes of them, so fingers
// themselves are not handled (that would deliver every tap twice).
bool forwardInput(const SDL_Event& ev, Engine& engine);

}  // namespace kv::sdl
