// GIF pictures decoded by the game itself: the first image, at its own size,
// into RGBA. SDL_image's GIF reader can be driven past the end of its decoding
// stack by a crafted file; this one checks every code against the table it
// has built, so no file can make it write outside the picture.
#pragma once
#include <SDL.h>

#include <string>

namespace kv::sdl {

// Null, with a reason in `error`, when the bytes hold no image that can be
// decoded. The caller has checked the image's size (picture_header.h).
SDL_Surface* loadGif(const std::string& bytes, std::string& error);

}  // namespace kv::sdl
