// Drawings rasterised through SDL_image. Every SVG the game decodes goes
// through loadSvg, which frees what SDL_image leaves behind when a file
// parses to no picture and can hold a decode to a memory budget.
#pragma once
#include <SDL.h>

#include <cstddef>
#include <string>

namespace kv::sdl {

// Swaps SDL's memory functions for ones that can watch a decode. Call it on
// the main thread before any other thread uses SDL; later calls do nothing.
void prepareSvgDecoding();

// Rasterises the drawing in rw to fit width x height (both above 0), keeping
// its aspect: the surface is at most that box. With budgetBytes above 0, a
// decode that would hold more than that much memory at once is abandoned,
// everything it allocated freed. Null, with SDL's error set, when the file
// is no drawing or went over the budget. rw stays open.
SDL_Surface* loadSvg(SDL_RWops* rw, int width, int height, std::size_t budgetBytes = 0);

// Whether a drawing from outside may be handed to SDL_image at all; false,
// with a reason in `error`, for one it cannot draw safely.
bool drawableFromOutside(const std::string& text, std::string& error);

}  // namespace kv::sdl
