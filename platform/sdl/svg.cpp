// Drawings through SDL_image's SVG loader, with the memory it allocates watched.
#include "platform/sdl/svg.h"

#include <SDL_image.h>

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kv::sdl {

namespace {
// SDL_image's SVG parser allocates through SDL_malloc and, when a file parses
// to no picture, returns without freeing the image it began; and a drawing of
// a few kilobytes can ask its rasteriser for gigabytes (each curve far off the
// page is cut into up to a thousand points). SDL's memory functions are
// wrapped once so that the blocks one thread allocates during a decode, and
// their sizes, are known: a failed decode frees those still held, and one that
// would go over its budget is abandoned at that allocation.
struct MemoryFunctions {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};
MemoryFunctions original;

struct Watch {
    std::unordered_map<void*, std::size_t> blocks;  // held now, with their sizes
    std::size_t bytes = 0;                          // their sum
    std::size_t budget = 0;                         // 0: none
};
thread_local Watch* watch = nullptr;

// Thrown from an allocation of a watched decode that would go over budget;
// caught in loadSvg. It unwinds through SDL_image's C frames, which hold no
// lock and no memory that is not in the watch (their unwind tables are there
// on every platform this build runs on).
struct OverBudget {};

void admit(std::size_t more) {
    if (watch->budget && (more > watch->budget || watch->bytes > watch->budget - more)) throw OverBudget{};
}
void keep(void* p, std::size_t size) {
    watch->blocks[p] = size;
    watch->bytes += size;
}
std::size_t drop(void* p) {
    auto it = watch->blocks.find(p);
    if (it == watch->blocks.end()) return 0;
    const std::size_t size = it->second;
    watch->bytes -= size;
    watch->blocks.erase(it);
    return size;
}

void* watchedMalloc(size_t size) {
    if (watch) admit(size);
    void* p = original.malloc(size);
    if (watch && p) keep(p, size);
    return p;
}
void* watchedCalloc(size_t count, size_t size) {
    if (watch) admit(count && size > SIZE_MAX / count ? SIZE_MAX : count * size);
    void* p = original.calloc(count, size);
    if (watch && p) keep(p, count * size);
    return p;
}
void* watchedRealloc(void* block, size_t size) {
    // Only a block of this decode stays one after moving; others are not ours to free.
    const bool ours = watch && (!block || watch->blocks.count(block) > 0);
    std::size_t old = 0;
    if (ours && block) {
        old = watch->blocks[block];
        if (size > old) admit(size - old);
    }
    void* p = original.realloc(block, size);
    if (ours && (p || !size)) {
        if (block) drop(block);
        if (p) keep(p, size);
    }
    return p;
}
void watchedFree(void* block) {
    if (watch && block) drop(block);
    original.free(block);
}
}  // namespace

void prepareSvgDecoding() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
        SDL_SetMemoryFunctions(watchedMalloc, watchedCalloc, watchedRealloc, watchedFree);
    });
}

bool drawableFromOutside(const std::string& text, std::string& error) {
    // SDL_image's rasteriser reads 256 colour stops of a gradient that has
    // one, far past the end of its block: a one-stop gradient can crash the
    // game. Its parser takes any element so named for a gradient, and its
    // stops from wherever they stand, so no drawing with a gradient is drawn.
    if (text.find("Gradient") != std::string::npos) {
        error = "the drawing has a gradient, which is not drawn from outside";
        return false;
    }
    return true;
}

SDL_Surface* loadSvg(SDL_RWops* rw, int width, int height, std::size_t budgetBytes) {
    prepareSvgDecoding();
    // Made before the watch, so that a decode's leftovers are never taken for
    // them: the thread's error buffer, and the drawing's pixel format, which
    // SDL keeps in a list of its own once made.
    SDL_GetError();
    static SDL_PixelFormat* const kept = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
    (void)kept;
    Watch w;
    w.budget = budgetBytes;
    watch = &w;
    SDL_Surface* surface = nullptr;
    bool over = false;
    try {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
    } catch (const OverBudget&) {
        over = true;
    }
    watch = nullptr;
    if (!surface)
        for (const auto& [block, size] : std::vector<std::pair<void*, std::size_t>>(w.blocks.begin(), w.blocks.end()))
            SDL_free(block);
    if (over) SDL_SetError("the drawing needs more than %zu bytes to draw", budgetBytes);
    return surface;
}

}  // namespace kv::sdl
