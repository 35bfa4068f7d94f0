// The libcurl worker and the picture decoder.
#include "platform/sdl/curl_http.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/sdl/gif.h"
#include "platform/sdl/picture_header.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/svg.h"

namespace kv::sdl {

namespace {
// Fetches URLs on one worker thread through libcurl's multi interface and turns picture replies
// into RGBA pixels. A call to get() or getPicture() puts a request in a queue under the mutex and
// wakes the worker, which starts it, collects its body and puts the outcome in a second queue that
// poll() empties. Decoding goes from recognising the format through the size checks and the loader
// to conversion and reduction, all on the worker. The constructor must set up the libraries before
// the worker starts, and the destructor must join the worker before it cleans them up.
std::atomic<std::uint64_t> pictureSerial{0};

// Each format through its own loader, for the format the bytes were
// recognised as and whose header was read: no loader guesses again.
SDL_Surface* load(const std::string& bytes, PictureFormat format, const HttpLimits& limits, std::string& error) {
    // The GIF reader takes the bytes themselves; the other loaders read from an SDL stream.
    if (format == PictureFormat::Gif) return loadGif(bytes, error);
    // The stream reads straight from `bytes` without copying, so `bytes` must stay alive and
    // unchanged until SDL_RWclose. The cast to int holds because decodePicture has already refused
    // anything above INT32_MAX.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = "not a picture";
        return nullptr;
    }
    SDL_Surface* surface = nullptr;
    if (format == PictureFormat::Png)
        surface = IMG_LoadPNG_RW(rw);
    else if (format == PictureFormat::Jpeg)
        surface = IMG_LoadJPG_RW(rw);
    else  // a drawing is drawn at the size it is kept at: fitted into that square, so its own size cannot ask for more
        surface = loadSvg(rw, limits.keptPictureSide, limits.keptPictureSide, limits.maxDrawingBytes);
    // SDL_image's format loaders leave the stream open, so it is closed here whether or not the
    // load worked.
    SDL_RWclose(rw);
    if (!surface) error = std::string("the picture cannot be read: ") + SDL_GetError();
    return surface;
}

// The surface a picture decodes to, at most limits' pixels before it is made;
// null with a reason otherwise.
SurfacePtr decodeSurface(const std::string& bytes, PictureFormat format, const HttpLimits& limits, std::string& error) {
    // A raster picture is judged by its header before any loader runs, since the loader would
    // allocate the surface at whatever size the header declares.
    if (format != PictureFormat::Svg) {
        DeclaredSize size;
        if (!rasterSize(bytes, format, size, error)) return nullptr;
        if (size.width <= 0 || size.height <= 0) {
            error = "the picture declares no pixels";
            return nullptr;
        }
        if (size.width > limits.maxPictureSide || size.height > limits.maxPictureSide ||
            size.pixels > limits.maxPicturePixels) {
            error = "picture too large (" + std::to_string(size.width) + " x " + std::to_string(size.height) + ")";
            return nullptr;
        }
    } else {
        // The size is read only to learn whether the drawing has a usable one; load() draws it
        // into the kept square whatever w and h say.
        double w = 0, h = 0;
        if (!svgSize(bytes, w, h, error) || !drawableFromOutside(bytes, error)) return nullptr;
    }
    SurfacePtr loaded(load(bytes, format, limits, error));
    if (!loaded) return nullptr;
    // The surface is measured again, because the size that counts is what the loader really made;
    // for a drawing this is the first check of it. With the default limits 4096 x 256 is exactly
    // 1048576 pixels and passes, while 2048 x 1024 is within the side but has twice the pixels
    // allowed. The product is taken in 64 bits so that it cannot overflow an int.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > limits.maxPictureSide || loaded->h > limits.maxPictureSide ||
        std::uint64_t(loaded->w) * static_cast<std::uint64_t>(loaded->h) > limits.maxPicturePixels) {
        error = "the picture decoded to an unexpected size";
        return nullptr;
    }
    return loaded;
}
}  // namespace

std::shared_ptr<Picture> decodePicture(const std::string& bytes, const HttpLimits& limits, std::string& error) {
    const PictureFormat format = pictureFormat(bytes);
    if (format == PictureFormat::Unknown || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "not a picture";
        return nullptr;
    }
    SurfacePtr rgba = decodeSurface(bytes, format, limits, error);
    if (!rgba) return nullptr;
    // Converted and reduced one copy at a time, each freeing the one before.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) {
            error = "not a picture";
            return nullptr;
        }
    }
    auto picture = std::make_shared<Picture>();
    // width and height keep the size before reduction, while pixelWidth and pixelHeight below tell
    // how many pixels are really stored.
    picture->width = rgba->w;
    picture->height = rgba->h;
    // The longer side decides and nothing is enlarged: with a kept side of 384, a 1024 x 512
    // picture has a factor of 0.375 and is stored as 384 x 192, and a 100 x 50 one stays as it is.
    const double reduce = std::min(1.0, static_cast<double>(limits.keptPictureSide) / std::max(rgba->w, rgba->h));
    if (reduce < 1) {
        // A very thin picture could round down to nothing: 4096 x 2 gives a height of 0.1875,
        // which is raised to 1.
        const int pw = std::max(1, static_cast<int>(rgba->w * reduce)),
                  ph = std::max(1, static_cast<int>(rgba->h * reduce));
        SurfacePtr small(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_RGBA32));
        if (!small || SDL_SoftStretchLinear(rgba.get(), nullptr, small.get(), nullptr) != 0) {
            error = "not a picture";
            return nullptr;
        }
        rgba = std::move(small);
    }
    picture->pixelWidth = rgba->w;
    picture->pixelHeight = rgba->h;
    picture->rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    // SDL may pad each surface row, so the source advances by pitch and the target by width times
    // four; one copy of the whole block would skew a padded picture.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture->rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    // Atomic, so pictures decoded on different threads still get different serials; the first is
    // 1.
    picture->serial = ++pictureSerial;
    return picture;
}

struct CurlHttp::Impl {
    struct Request {
        int id;
        std::string url;
        bool picture;
    };
    // One request under way. libcurl holds a raw pointer to it for the write callback, so it must
    // stay at one address until its easy handle is gone. `easy` stays null if no handle could be
    // made, which finish() allows for.
    struct Transfer {
        Request request;
        CURL* easy = nullptr;
        std::string body;
        std::size_t cap = 0;
        bool overflow = false;
    };

    explicit Impl(HttpLimits l) : limits(l) {}
    int enqueue(const std::string& url, bool picture);

    // libcurl calls this on the worker, from curl_multi_perform, for each piece of the body.
    // Returning less than it was given makes libcurl end the transfer with a write error;
    // `overflow` lets finish() report the real reason.
    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->body.size() + n > t->cap) {
            t->overflow = true;
            return 0;  // aborts the transfer
        }
        // Grown by doubling, but never past the cap: six pictures in flight hold at most six caps.
        if (t->body.capacity() < t->body.size() + n)
            t->body.reserve(std::min(t->cap, std::max(t->body.size() + n, 2 * t->body.capacity())));
        t->body.append(data, n);
        return n;
    }

    // Sets up one transfer and hands it to the multi handle. When that fails it calls finish() at
    // once, so the request still gets a reply.
    void begin(Request request) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(request);
        t->cap = t->request.picture ? limits.maxPictureBytes : limits.maxFeedBytes;
        CURL* e = curl_easy_init();
        if (!e) {
            finish(*t, CURLE_FAILED_INIT);
            return;
        }
        t->easy = e;
        curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
        // Without this libcurl may use signals for its timeouts, which does not go well with
        // several threads.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
        // Ends a transfer early when the server declares a length over the cap. A reply may come
        // without a length, so write() counts the bytes as well.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->cap));
        curl_easy_setopt(e, CURLOPT_USERAGENT, "Kelvaro");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::write);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        if (curl_multi_add_handle(multi, e) != CURLM_OK) {
            finish(*t, CURLE_FAILED_INIT);
            curl_easy_cleanup(e);
            return;
        }
        // Moving the unique_ptr leaves the Transfer where it is, so the pointer given to libcurl
        // above stays valid.
        running.emplace(e, std::move(t));
    }

    // Turns a transfer's end into one reply. Size is tested first, since an overflow also arrives
    // as a libcurl error with a vaguer text; the HTTP status counts only when the transfer itself
    // went well. The easy handle must not be cleaned up yet, as the status is read from it.
    void finish(Transfer& t, CURLcode result) {
        HttpReply r;
        r.id = t.request.id;
        long status = 0;
        if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = static_cast<int>(status);
        if (t.overflow || result == CURLE_FILESIZE_EXCEEDED)
            r.error = "reply too large";
        else if (result != CURLE_OK)
            r.error = curl_easy_strerror(result);
        else if (status < 200 || status >= 300)
            r.error = "HTTP status " + std::to_string(status);
        if (r.error.empty()) {
            if (t.request.picture)
                r.picture = held(decodePicture(t.body, limits, r.error), r.error);
            else
                r.body = std::move(t.body);
        }
        // Taken only now, so that a slow decode does not block the game thread in get() or poll().
        std::lock_guard<std::mutex> lock(mutex);
        done.push_back(std::move(r));
    }

    // A picture's pixels count against maxHeldPictureBytes for as long as
    // anyone holds the picture; one that would go over it is refused.
    std::shared_ptr<const Picture> held(std::shared_ptr<Picture> picture, std::string& error) {
        if (!picture) return nullptr;
        const std::size_t bytes = picture->rgba.size();
        // Subtracting from the limit keeps the sum from wrapping round. At 4194304 bytes and
        // 589824 for a 384 x 384 picture, the seventh passes, with 3538944 held against 3604480,
        // and the eighth is refused. Only the worker adds to the counter, so other threads can
        // merely lower it between this test and the addition.
        if (bytes > limits.maxHeldPictureBytes || *heldPictureBytes > limits.maxHeldPictureBytes - bytes) {
            error = "too many pictures held at once";
            return nullptr;
        }
        *heldPictureBytes += bytes;
        const Picture* p = picture.get();
        // The outer pointer's deleter owns the real one, so the count falls when the last holder
        // lets go, on whichever thread that is.
        return std::shared_ptr<const Picture>(
            p, [picture = std::move(picture), counter = heldPictureBytes, bytes](const Picture*) mutable {
                *counter -= bytes;
                picture.reset();
            });
    }

    void work() {
        for (;;) {
            std::deque<Request> fresh;
            {
                // Held just long enough to look at the flag and take the whole queue.
                std::lock_guard<std::mutex> lock(mutex);
                if (stopping) break;
                fresh.swap(incoming);
            }
            for (Request& r : fresh) begin(std::move(r));
            int active = 0;
            curl_multi_perform(multi, &active);
            int queued = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* e = msg->easy_handle;
                // Copied out first: the message is no longer valid once its handle is removed from
                // the multi handle.
                const CURLcode result = msg->data.result;
                auto it = running.find(e);
                curl_multi_remove_handle(multi, e);
                if (it != running.end()) {
                    finish(*it->second, result);
                    running.erase(it);
                }
                curl_easy_cleanup(e);
            }
            // Sleeps until a socket is ready, a wakeup comes or 250 ms pass, even with no
            // transfers. A wakeup sent before this call is remembered, so a request queued
            // meanwhile does not wait.
            curl_multi_poll(multi, nullptr, 0, 250, nullptr);
        }
        // Reached on stopping. These transfers get no reply, and their handles go before clear()
        // frees the Transfers they point to.
        for (auto& [e, t] : running) {
            curl_multi_remove_handle(multi, e);
            curl_easy_cleanup(e);
        }
        running.clear();
    }

    HttpLimits limits;
    CURLM* multi = nullptr;
    std::string offline = "HTTP cannot be set up";  // what every request answers without multi
    std::mutex mutex;                               // guards incoming, done and stopping
    std::deque<Request> incoming;
    std::vector<HttpReply> done;
    bool stopping = false;
    std::map<CURL*, std::unique_ptr<Transfer>> running;  // the worker's own
    // Shared with the pictures handed out, which may outlive this.
    std::shared_ptr<std::atomic<std::size_t>> heldPictureBytes = std::make_shared<std::atomic<std::size_t>>(0);
    int lastId = 0;  // the game thread's own
    std::thread worker;
};

CurlHttp::CurlHttp(HttpLimits limits) : impl_(std::make_unique<Impl>(limits)) {
    // Both must happen on the main thread before any other thread uses them.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    prepareSvgDecoding();
    impl_->multi = curl_multi_init();
    if (impl_->multi) {
        curl_multi_setopt(impl_->multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, limits.maxConnections);
        try {
            impl_->worker = std::thread([this] {
                impl_->work();
                // SDL_image decoded pictures here: SDL frees the storage it
                // keeps for a thread only on threads it made itself.
                SDL_TLSCleanup();
            });
        } catch (const std::system_error& e) {
            // Without the worker every request fails at once, as offline,
            // which the pages already meet calmly. Transfers driven from the
            // frames are no way out: libcurl looks names up on a thread of
            // its own too, and without one a lookup would hold the frame.
            std::fprintf(stderr, "kelvaro: cannot start the network thread (%s); playing offline\n", e.what());
            curl_multi_cleanup(impl_->multi);
            impl_->multi = nullptr;
            impl_->offline = "no thread for the network";
        }
    }
}

CurlHttp::~CurlHttp() {
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        // Set under the mutex the worker reads it with; the wakeup then cuts its sleep short. The
        // multi handle may be cleaned up only after the join, as the worker uses it to the end.
        impl_->stopping = true;
    }
    if (impl_->multi) curl_multi_wakeup(impl_->multi);
    if (impl_->worker.joinable()) impl_->worker.join();
    if (impl_->multi) curl_multi_cleanup(impl_->multi);
    curl_global_cleanup();
}

int CurlHttp::Impl::enqueue(const std::string& url, bool picture) {
    const int id = ++lastId;
    std::lock_guard<std::mutex> lock(mutex);
    // An offline reply goes through the same queue, so the caller has the id before poll() can
    // return the failure.
    if (!multi) {
        HttpReply r;
        r.id = id;
        r.error = offline;
        done.push_back(std::move(r));
        return id;
    }
    incoming.push_back({id, url, picture});
    curl_multi_wakeup(multi);
    return id;
}

int CurlHttp::get(const std::string& url) { return impl_->enqueue(url, false); }

int CurlHttp::getPicture(const std::string& url) { return impl_->enqueue(url, true); }

std::vector<HttpReply> CurlHttp::poll() {
    std::vector<HttpReply> out;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    out.swap(impl_->done);
    return out;
}

}  // namespace kv::sdl
