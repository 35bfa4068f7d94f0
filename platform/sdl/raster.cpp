// Loading pictures into plain pixels through SDL_image.
#include "platform/sdl/raster.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/sdl/svg.h"

namespace kv::sdl {

// `size` matters to SVGs alone; other files keep their own dimensions. `out` is written only once
// loading and conversion have both succeeded.
bool loadPixels(const std::string& path, int size, Pixels& out, std::string& error) {
    SDL_Surface* raw = nullptr;
    // The ending is matched in lower case; any other name goes to IMG_Load.
    const bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (svg) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) {
            raw = loadSvg(rw, size, size);
            SDL_RWclose(rw);  // loadSvg leaves it open
        }
    } else {
        raw = IMG_Load(path.c_str());
    }
    if (!raw) {
        // IMG_GetError is SDL's own error text, so it also covers a file that could not be opened.
        error = path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    // Freed before the check, so a failed conversion does not leak it.
    SDL_FreeSurface(raw);
    if (!rgba) {
        error = path + ": " + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while `out` has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace kv::sdl
