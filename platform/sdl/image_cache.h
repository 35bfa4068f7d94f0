// Pictures decoded into textures on first use. SVGs are rasterised at the
// pixel size they are drawn, rounded up to a size step so that a growing
// animation reuses a few rasterisations; PNGs keep their own size. The cache
// is bounded by texture memory; a file that cannot be read is reported once
// and remembered, so it is not tried again every frame.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace kv::sdl {

// The size a picture drawn at `pixels` is rasterised at: the next step of
// roughly an eighth to a quarter of the size, at least 8 px.
int rasterBucket(double pixels);

// What the cache holds for one file at one size.
struct CachedImage {
    SDL_Texture* texture = nullptr;  // nullptr: not ready yet, or the file cannot be read
    int width = 0, height = 0;       // the texture's pixels
    bool opaque = false;             // every pixel fully opaque
    bool pending = false;            // still being decoded: draw the placeholder for now
    std::uint64_t serial = 0;        // unique to this texture among all the cache ever made
};

class ImageCache {
public:
    using Log = std::function<void(const std::string&)>;
    static constexpr std::size_t kDefaultBudget = 96u << 20;

    ImageCache(SDL_Renderer* renderer, Log log, std::size_t budgetBytes = kDefaultBudget);

    // The texture of `file` for drawing at pixelWidth x pixelHeight. What a
    // frame gets stays valid until the next beginFrame().
    CachedImage get(const std::string& file, double pixelWidth, double pixelHeight);
    void beginFrame() { textures_.beginFrame(); }
    // Whether a picture asked for is still being decoded, and waiting until
    // none is (for a screenshot that must show every picture).
    bool pending() const { return false; }
    void finishPending() {}

    // Forgets every texture (the renderer lost them); failures stay known.
    void clear() { textures_.clear(); }
    std::size_t bytes() const { return textures_.cost(); }

private:
    using Key = std::tuple<std::string, int, int>;
    SurfacePtr decode(const std::string& file, bool svg, int width, int height);

    SDL_Renderer* renderer_;
    Log log_;
    int maxSide_ = 4096;
    struct Entry {
        TexturePtr texture;
        CachedImage image;
    };
    LruCache<Key, Entry> textures_;
    std::uint64_t serials_ = 0;
    std::set<std::string> failed_;
};

}  // namespace kv::sdl
