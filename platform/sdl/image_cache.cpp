// Picture decoding and the texture cache.
#include "platform/sdl/image_cache.h"

#ifdef __EMSCRIPTEN__
#include "platform/sdl/web_page.h"
#endif

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/svg.h"

namespace kv::sdl {

namespace {
bool isSvg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// Whether every pixel of the surface is fully opaque.
bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* scanned = surface;
    SurfacePtr converted;
    if (surface->format->BytesPerPixel != 4) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted) return false;
        scanned = converted.get();
    }
    const Uint32 alpha = scanned->format->Amask;
    if (SDL_MUSTLOCK(scanned) && SDL_LockSurface(scanned) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < scanned->h && opaque; ++y) {
        const Uint32* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scanned->pixels) + y * scanned->pitch);
        for (int x = 0; x < scanned->w; ++x)
            if ((row[x] & alpha) != alpha) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(scanned)) SDL_UnlockSurface(scanned);
    return opaque;
}

// Pictures are kept in the layout of the frame they are drawn into, so the
// software renderer copies them without converting each pixel; an opaque one
// keeps no alpha channel, which lets it fade in and out without blending
// pixel by pixel (several times faster).
void toDrawingFormat(SurfacePtr& surface, bool opaque) {
    const Uint32 wanted = opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888;
    if (surface->format->format == wanted) return;
    SurfacePtr converted(SDL_ConvertSurfaceFormat(surface.get(), wanted, 0));
    if (converted) surface = std::move(converted);
}

constexpr std::uint64_t kNever = ~std::uint64_t{0};
// Without a thread, a frame decodes for about this long (and at least one picture).
constexpr Uint64 kInFrameDecodeMs = 4;
}  // namespace

int rasterBucket(double pixels) {
    int p = std::max(1, static_cast<int>(std::ceil(pixels - 1e-6)));
    int step = 8;
    while (step * 8 < p) step *= 2;
    return (p + step - 1) / step * step;
}

// What runs the decodes asked ahead of the frames: a worker thread, or
// (where there are no threads) the main thread a little each frame. Only
// the queue and the finished decodes are shared, under the mutex.
struct ImageCache::Decoder {
    struct Done {
        Key key;
        SurfacePtr surface;
        bool opaque = false;
        std::string error;
    };

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Key> queue;
    std::vector<Done> done;
    bool busy = false, stop = false;
    SDL_Thread* thread = nullptr;

    // Any thread; touches nothing shared.
    static Done decode(const Key& key) {
        Done d;
        d.key = key;
        const std::string& file = std::get<0>(key);
        if (isSvg(file)) {
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            if (rw) {
                d.surface.reset(loadSvg(rw, std::get<1>(key), std::get<2>(key)));
                SDL_RWclose(rw);  // IMG_LoadSizedSVG_RW leaves the stream open
            }
        } else {
            d.surface.reset(IMG_Load(file.c_str()));
        }
        if (d.surface && (d.surface->w <= 0 || d.surface->h <= 0)) {
            SDL_SetError("the picture is empty");
            d.surface.reset();
        }
        if (d.surface) {
            d.opaque = isOpaque(d.surface.get());
            toDrawingFormat(d.surface, d.opaque);
        } else {
            d.error = SDL_GetError();
        }
        return d;
    }

    static int run(void* self) {
        auto& d = *static_cast<Decoder*>(self);
        SDL_GetError();  // this thread's error buffer exists before any decode is watched
        std::unique_lock<std::mutex> lock(d.mutex);
        for (;;) {
            d.wake.wait(lock, [&d] { return d.stop || !d.queue.empty(); });
            if (d.stop) return 0;
            Key key = std::move(d.queue.front());
            d.queue.pop_front();
            d.busy = true;
            lock.unlock();
            Done finished = decode(key);
            lock.lock();
            d.busy = false;
            d.done.push_back(std::move(finished));
            if (d.queue.empty()) d.idle.notify_all();
        }
    }

    // Without a thread: decodes queued pictures until `until` (SDL ticks) has
    // passed, at least one; all when it is 0.
    void runUntil(Uint64 until) {
        do {
            Key key = std::move(queue.front());
            queue.pop_front();
            done.push_back(decode(key));
        } while (!queue.empty() && (until == 0 || SDL_GetTicks64() < until));
    }
};

ImageCache::ImageCache(SDL_Renderer* renderer, Log log, bool decodeAhead, std::size_t budgetBytes)
    : renderer_(renderer),
      log_(std::move(log)),
      fixedBudget_(budgetBytes),
      textures_(budgetBytes ? budgetBytes : 64u << 20, 4096) {
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0)
        maxSide_ = std::min({maxSide_, info.max_texture_width, info.max_texture_height});
    followOutput();
    // Both made here, before any thread decodes: SDL's memory functions are
    // swapped only while nothing else allocates, and SDL_image's PNG loader
    // is set up only once.
    prepareSvgDecoding();
    IMG_Init(IMG_INIT_PNG);
    if (!decodeAhead) return;
    decoder_ = std::make_unique<Decoder>();
#ifndef __EMSCRIPTEN__
    decoder_->thread = SDL_CreateThread(&Decoder::run, "kv_pictures", decoder_.get());
    if (!decoder_->thread)
        std::fprintf(stderr, "kelvaro: cannot start the picture decoder's thread (%s); decoding within the frames\n",
                     SDL_GetError());
#endif
}

ImageCache::~ImageCache() {
    if (!decoder_ || !decoder_->thread) return;
    {
        std::lock_guard<std::mutex> lock(decoder_->mutex);
        decoder_->stop = true;
    }
    decoder_->wake.notify_all();
    SDL_WaitThread(decoder_->thread, nullptr);
}

void ImageCache::followOutput() {
    if (fixedBudget_) return;
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
    const double density =
        std::max(1.0, std::min(static_cast<double>(w) / kCanvasWidth, static_cast<double>(h) / kCanvasHeight));
    textures_.setMaxCost(static_cast<std::size_t>(kScreenfuls * kCanvasWidth * kCanvasHeight * 4 * density * density));
}

ImageCache::Key ImageCache::exactKey(const std::string& file, double pixelWidth, double pixelHeight) const {
    if (!isSvg(file)) return Key{file, 0, 0};
    auto side = [this](double pixels) {
        if (!(pixels >= 1)) return 1;  // also when it is no number
        return static_cast<int>(std::lround(std::min(pixels, 1.0 * maxSide_)));
    };
    return Key{file, side(pixelWidth), side(pixelHeight)};
}

ImageCache::Key ImageCache::choose(const std::string& file, double pixelWidth, double pixelHeight) {
    Key exact = exactKey(file, pixelWidth, pixelHeight);
    if (std::get<1>(exact) == 0) return exact;
    Seen& seen = seen_.try_emplace(file, Seen{kNever, kNever, {}}).first->second;
    if (seen.last != frame_) {
        seen.before = seen.last;
        seen.last = frame_;
        // A size not asked last frame has ended its run.
        auto& sizes = seen.sizes;
        sizes.erase(std::remove_if(sizes.begin(), sizes.end(), [this](const Size& s) { return s.last + 1 < frame_; }),
                    sizes.end());
    }
    const int w = std::get<1>(exact), h = std::get<2>(exact);
    auto size = std::find_if(seen.sizes.begin(), seen.sizes.end(),
                             [&](const Size& s) { return s.width == w && s.height == h; });
    if (size == seen.sizes.end())
        size = seen.sizes.insert(seen.sizes.end(), Size{w, h, frame_, frame_});
    else
        size->last = frame_;
    // A picture that was not drawn in the last frame appears now, most often
    // at the size it keeps; one drawn at other sizes just before is moving,
    // until it has kept this size for a while. Before the first beginFrame()
    // nothing tells frames apart, so any size could be one of a moving picture.
    const bool appears = frame_ > 0 && (seen.before == kNever || seen.before + 1 < frame_);
    const bool steady = frame_ - size->since + 1 >= static_cast<std::uint64_t>(kSteadyFrames);
    if (appears || steady || flights_.count(exact) || textures_.find(exact)) return exact;
    auto bucket = [this](double pixels) {
        if (!(pixels >= 1)) return rasterBucket(1);
        return std::min(rasterBucket(std::min(pixels, 1.0 * maxSide_)), maxSide_);
    };
    return Key{file, bucket(pixelWidth), bucket(pixelHeight)};
}

CachedImage ImageCache::get(const std::string& file, double pixelWidth, double pixelHeight) {
    if (!renderer_ || failed_.count(file)) return {};
    collect();
    if (failed_.count(file)) return {};
    Key key = choose(file, pixelWidth, pixelHeight);
    if (Entry* hit = textures_.find(key)) return hit->image;
#ifdef __EMSCRIPTEN__
    // A level picture the page has not fetched yet is drawn once it arrives.
    if (!fileArrived(file)) {
        CachedImage waiting;
        waiting.pending = true;
        return waiting;
    }
#endif
    if (!decoder_) {
        decodeNow(key);
        Entry* made = textures_.find(key);
        return made ? made->image : CachedImage{};
    }
    request(key, key != exactKey(file, pixelWidth, pixelHeight), false);
    return standIn(key);
}

void ImageCache::prefetch(const std::string& file, double pixelWidth, double pixelHeight) {
    if (!renderer_ || failed_.count(file)) return;
    // Where it appears, it appears at this size.
    Key key = exactKey(file, pixelWidth, pixelHeight);
    if (textures_.find(key) || flights_.count(key)) return;
#ifdef __EMSCRIPTEN__
    if (!fileArrived(file)) return;
#endif
    if (decoder_)
        request(key, false, true);
    else
        decodeNow(key);
}

void ImageCache::request(const Key& key, bool droppable, bool ahead) {
    auto [flight, added] = flights_.try_emplace(key);
    flight->second.asked = frame_;
    if (!added) {
        flight->second.droppable = flight->second.droppable && droppable;
        return;
    }
    flight->second.droppable = droppable;
    {
        std::lock_guard<std::mutex> lock(decoder_->mutex);
        // What is drawn now comes before what is asked ahead, the latest first.
        if (ahead)
            decoder_->queue.push_back(key);
        else
            decoder_->queue.push_front(key);
    }
    decoder_->wake.notify_one();
}

CachedImage ImageCache::standIn(const Key& key) {
    const std::string& file = std::get<0>(key);
    const double w = std::get<1>(key), h = std::get<2>(key);
    const Key* nearest = nullptr;
    double distance = 0;
    textures_.visitFrom(Key{file, 0, 0}, [&](const Key& k, const Entry&) {
        if (std::get<0>(k) != file) return false;
        double d = std::fabs(std::log(std::get<1>(k) / w)) + std::fabs(std::log(std::get<2>(k) / h));
        if (!nearest || d < distance) {
            nearest = &k;
            distance = d;
        }
        return true;
    });
    CachedImage image;
    if (nearest) image = textures_.find(Key(*nearest))->image;
    image.pending = true;
    return image;
}

void ImageCache::beginFrame() {
    textures_.beginFrame();
    ++frame_;
    followOutput();
    if (frame_ % 512 == 0)
        for (auto it = seen_.begin(); it != seen_.end();)
            it = it->second.last + 1 < frame_ ? seen_.erase(it) : std::next(it);
    if (!decoder_) return;
    // An animation's step not asked for in the last frame is behind it.
    std::vector<Key> behind;
    for (const auto& [key, flight] : flights_)
        if (flight.droppable && flight.asked + 1 < frame_) behind.push_back(key);
    {
        std::lock_guard<std::mutex> lock(decoder_->mutex);
        auto& queue = decoder_->queue;
        for (const Key& key : behind) {
            auto it = std::find(queue.begin(), queue.end(), key);
            if (it == queue.end()) continue;  // running or done: it will be kept
            queue.erase(it);
            flights_.erase(key);
        }
        if (!decoder_->thread && !queue.empty()) decoder_->runUntil(SDL_GetTicks64() + kInFrameDecodeMs);
    }
    collect();
}

void ImageCache::finishPending() {
    if (!decoder_) return;
    {
        std::unique_lock<std::mutex> lock(decoder_->mutex);
        if (decoder_->thread)
            decoder_->idle.wait(lock, [this] { return decoder_->queue.empty() && !decoder_->busy; });
        else if (!decoder_->queue.empty())
            decoder_->runUntil(0);
    }
    collect();
}

void ImageCache::collect() {
    if (!decoder_) return;
    std::vector<Decoder::Done> done;
    {
        std::lock_guard<std::mutex> lock(decoder_->mutex);
        if (decoder_->done.empty()) return;
        done.swap(decoder_->done);
    }
    for (Decoder::Done& d : done) addTexture(d.key, std::move(d.surface), d.opaque, d.error);
}

void ImageCache::decodeNow(const Key& key) {
    Decoder::Done d = Decoder::decode(key);
    addTexture(key, std::move(d.surface), d.opaque, d.error);
}

void ImageCache::addTexture(const Key& key, SurfacePtr surface, bool opaque, const std::string& error) {
    flights_.erase(key);
    const std::string& file = std::get<0>(key);
    if (failed_.count(file)) return;  // reported with another size
    Entry entry;
    if (!surface) {
        log_("picture " + file + " cannot be read: " + error);
    } else {
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
        if (!entry.texture) log_("picture " + file + " cannot be shown: " + SDL_GetError());
    }
    if (!entry.texture) {
        failed_.insert(file);
        return;
    }
    SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
    entry.image.texture = entry.texture.get();
    entry.image.width = surface->w;
    entry.image.height = surface->h;
    entry.image.opaque = opaque;
    entry.image.serial = ++serials_;
    std::size_t bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4;
    textures_.insert(key, std::move(entry), bytes);
}

}  // namespace kv::sdl
