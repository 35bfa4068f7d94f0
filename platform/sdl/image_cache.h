// Pictures decoded into textures. An SVG drawn at a steady size is
// rasterised at exactly that size, so it is copied pixel for pixel; while its
// size changes from frame to frame it is rasterised at size steps, so that an
// animation reuses a few rasterisations. PNGs keep their own size. Decoding
// can run ahead of the frames (a worker thread, or a little per frame in the
// browser): a frame then draws what is ready and never waits. The cache is
// bounded by texture memory, by default a few screenfuls at the output's
// pixel density; a file that cannot be read is reported once and remembered,
// so it is not tried again every frame.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/lru_cache.h"
#include "platform/sdl/sdl_handles.h"

namespace kv::sdl {

// The size a picture drawn at `pixels` is rasterised at while it animates:
// the next step of roughly an eighth to a quarter of the size, at least 8 px.
int rasterBucket(double pixels);

// What the cache holds for one file at one size.
struct CachedImage {
    SDL_Texture* texture = nullptr;  // nullptr: not ready yet, or the file cannot be read
    int width = 0, height = 0;       // the texture's pixels
    bool opaque = false;             // every pixel fully opaque
    bool pending = false;            // still being decoded: draw the placeholder, or this stand-in, for now
    std::uint64_t serial = 0;        // unique to this texture among all the cache ever made
};

class ImageCache {
public:
    using Log = std::function<void(const std::string&)>;
    // The budget follows the output: this many full canvases of pixels at
    // its density. The busiest frame (the puzzle: background, plate, four
    // pictures, the enlarged one, tiles, buttons) holds about 3.2; the rest
    // keeps the screens next to it.
    static constexpr std::size_t kFollowOutput = 0;
    static constexpr double kScreenfuls = 6;
    // A size asked for this many frames running is steady and gets its exact rasterisation.
    static constexpr int kSteadyFrames = 15;

    // decodeAhead: decode off the frame and hand out what is ready; else
    // every get() returns the finished picture.
    ImageCache(SDL_Renderer* renderer, Log log, bool decodeAhead = false, std::size_t budgetBytes = kFollowOutput);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The texture of `file` for drawing at pixelWidth x pixelHeight. While
    // it is being decoded: another size of the same file if there is one,
    // else none, with pending set. What a frame gets stays valid until the
    // next beginFrame().
    CachedImage get(const std::string& file, double pixelWidth, double pixelHeight);
    // Starts decoding what a coming frame will draw at that size.
    void prefetch(const std::string& file, double pixelWidth, double pixelHeight);
    // Starts a frame: makes textures of finished decodes.
    void beginFrame();
    // Whether a decode is queued or running, and waiting until none is (for
    // a screenshot that must show every picture).
    bool pending() const { return !flights_.empty(); }
    void finishPending();

    // Forgets every texture (the renderer lost them); failures stay known.
    void clear() { textures_.clear(); }
    std::size_t bytes() const { return textures_.cost(); }
    std::size_t budget() const { return textures_.maxCost(); }

private:
    struct Decoder;
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        TexturePtr texture;
        CachedImage image;
    };
    // A decode asked for and not yet a texture.
    struct Flight {
        std::uint64_t asked = 0;  // the frame that last asked for it
        bool droppable = false;   // an animation's step, not needed once the frame moved on
    };
    // The sizes a file was asked at lately, to tell a steady size from an animation.
    struct Size {
        int width, height;
        std::uint64_t since, last;  // the frames of its first and last ask in a row
    };
    struct Seen {
        std::uint64_t last = 0, before = 0;  // the last two frames the file was asked in
        std::vector<Size> sizes;
    };

    // The key to draw file at, from the sizes asked before; records this ask.
    Key choose(const std::string& file, double pixelWidth, double pixelHeight);
    Key exactKey(const std::string& file, double pixelWidth, double pixelHeight) const;
    CachedImage standIn(const Key& key);
    // ahead: for a coming frame, decoded after what is drawn now.
    void request(const Key& key, bool droppable, bool ahead);
    void decodeNow(const Key& key);
    void collect();
    void addTexture(const Key& key, SurfacePtr surface, bool opaque, const std::string& error);
    void followOutput();

    SDL_Renderer* renderer_;
    Log log_;
    int maxSide_ = 4096;
    std::size_t fixedBudget_;
    LruCache<Key, Entry> textures_;
    std::uint64_t serials_ = 0;
    std::uint64_t frame_ = 0;
    std::set<std::string> failed_;
    std::map<std::string, Seen> seen_;
    std::map<Key, Flight> flights_;
    std::unique_ptr<Decoder> decoder_;  // null: decoding in get()
};

}  // namespace kv::sdl
