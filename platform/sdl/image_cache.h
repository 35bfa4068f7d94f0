// Pictures decoded into textures on first use. SVGs are rasterised at the
// pixel size they are drawn, rounded up to a size step so that a growing
// animation reuses a few rasterisations; PNGs keep their own size. The cache
// is bounded by texture memory; a file that cannot be read is reported once
// and remembered, so it is not tried again every frame.
#pragma once
#include <SDL.h>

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

class ImageCache {
public:
    using Log = std::function<void(const std::string&)>;
    static constexpr std::size_t kDefaultBudget = 96u << 20;

    ImageCache(SDL_Renderer* renderer, Log log, std::size_t budgetBytes = kDefaultBudget);

    // The texture of `file` for drawing at pixelWidth x pixelHeight, or
    // nullptr when the file cannot be read. Valid until the next call.
    SDL_Texture* get(const std::string& file, double pixelWidth, double pixelHeight);

    // Forgets every texture (the renderer lost them); failures stay known.
    void clear() { textures_.clear(); }
    std::size_t bytes() const { return textures_.cost(); }

private:
    using Key = std::tuple<std::string, int, int>;
    SurfacePtr decode(const std::string& file, bool svg, int width, int height);

    SDL_Renderer* renderer_;
    Log log_;
    int maxSide_ = 4096;
    LruCache<Key, TexturePtr> textures_;
    std::set<std::string> failed_;
};

}  // namespace kv::sdl
