// Picture decoding and the texture cache.
#include "platform/sdl/image_cache.h"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_page.h"
#endif

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <unordered_set>
#include <vector>

namespace kv::sdl {

namespace {
bool isSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// SDL_image's SVG parser allocates through SDL_malloc and, when a file parses
// to no picture, returns without freeing the image it began. SDL's memory
// functions are wrapped once so that the blocks one thread allocates during a
// decode are known, and a failed decode frees those still held.
struct MemoryFunctions {
    SDL_malloc_func malloc = nullptr;
    SDL_calloc_func calloc = nullptr;
    SDL_realloc_func realloc = nullptr;
    SDL_free_func free = nullptr;
};
MemoryFunctions original;
thread_local std::unordered_set<void*>* held = nullptr;

void* heldMalloc(size_t size) {
    void* p = original.malloc(size);
    if (held && p) held->insert(p);
    return p;
}
void* heldCalloc(size_t count, size_t size) {
    void* p = original.calloc(count, size);
    if (held && p) held->insert(p);
    return p;
}
void* heldRealloc(void* block, size_t size) {
    // Only a block of this decode stays one after moving; others are not ours to free.
    bool ours = held && (!block || held->erase(block) > 0);
    void* p = original.realloc(block, size);
    if (ours && held) held->insert(p ? p : block);
    return p;
}
void heldFree(void* block) {
    if (held && block) held->erase(block);
    original.free(block);
}

void watchAllocations() {
    static std::once_flag once;
    std::call_once(once, [] {
        SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
        SDL_SetMemoryFunctions(heldMalloc, heldCalloc, heldRealloc, heldFree);
    });
}

SDL_Surface* loadSvg(SDL_RWops* rw, int width, int height) {
    watchAllocations();
    SDL_GetError();  // the thread's error buffer exists before the watch, so it is never taken for a leftover
    std::unordered_set<void*> blocks;
    held = &blocks;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    held = nullptr;
    if (!surface)
        for (void* block : std::vector<void*>(blocks.begin(), blocks.end())) SDL_free(block);
    return surface;
}

// Whether every pixel of the surface is fully opaque.
bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* rgba = surface;
    SurfacePtr converted;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return false;
        rgba = converted.get();
    }
    if (SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x)
            if ((row[x] >> 24) != 0xff) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return opaque;
}
}  // namespace

int rasterBucket(double pixels) {
    int p = std::max(1, static_cast<int>(std::ceil(pixels - 1e-6)));
    int step = 8;
    while (step * 8 < p) step *= 2;
    return (p + step - 1) / step * step;
}

ImageCache::ImageCache(SDL_Renderer* renderer, Log log, std::size_t budgetBytes)
    : renderer_(renderer), log_(std::move(log)), textures_(budgetBytes, 4096) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
}

CachedImage ImageCache::get(const std::string& file, double pixelWidth, double pixelHeight) {
    if (!renderer_ || failed_.count(file)) return {};
    bool svg = isSvg(file);
    auto bucket = [this](double pixels) { return std::min(rasterBucket(std::min(pixels, 1.0 * maxSide_)), maxSide_); };
    int w = svg ? bucket(pixelWidth) : 0;
    int h = svg ? bucket(pixelHeight) : 0;
    Key key{file, w, h};
    if (Entry* hit = textures_.find(key)) return hit->image;
#ifdef __EMSCRIPTEN__
    // A level picture the page has not fetched yet is drawn once it arrives.
    if (!fileArrived(file)) {
        CachedImage waiting;
        waiting.pending = true;
        return waiting;
    }
#endif

    SurfacePtr surface = decode(file, svg, w, h);
    Entry entry;
    if (surface) {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!entry.texture) log_("picture " + file + " cannot be shown: " + SDL_GetError());
    }
    if (!entry.texture) {
        failed_.insert(file);
        return {};
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.image.texture = entry.texture.get();
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.image.opaque = isOpaque(surface.get());
    entry.image.serial = ++serials_;
    std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    return textures_.insert(key, std::move(entry), bytes).image;
}

SurfacePtr ImageCache::decode(const std::string& file, bool svg, int width, int height) {
    SurfacePtr surface;
    if (svg) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            surface.reset(loadSvg(rw, width, height));
            SDL_RWclose(rw);  // IMG_LoadSizedSVG_RW leaves the stream open
        }
    } else {
        surface.reset(IMG_Load(file.c_str()));
    }
    if (surface && (surface->w <= 0 || surface->h <= 0)) {
        SDL_SetError("the picture is empty");
        surface.reset();
    }
    if (!surface) log_("picture " + file + " cannot be read: " + SDL_GetError());
    return surface;
}

}  // namespace kv::sdl
