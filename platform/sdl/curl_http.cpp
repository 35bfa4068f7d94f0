// The libcurl worker and the picture decoder.
#include "platform/sdl/curl_http.h"

#include <SDL.h>
#include <SDL_image.h>
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/sdl/sdl_handles.h"

namespace kv::sdl {

namespace {
std::atomic<std::uint64_t> pictureSerial{0};

int bigEndian(const std::string& b, std::size_t at, int bytes) {
    int v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

enum class Format { Unknown, Png, Jpeg, Gif, Svg };

Format formatOf(const std::string& b) {
    if (b.size() >= 24 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return Format::Png;
    if (b.size() >= 4 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8)
        return Format::Jpeg;
    if (b.size() >= 10 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) return Format::Gif;
    const std::size_t head = std::min<std::size_t>(b.size(), 1024);
    if (b.find("<svg", 0) < head) return Format::Svg;
    return Format::Unknown;
}

// The size a header declares, so that a small file cannot ask for a huge
// decode; false when the header does not say.
bool declaredSize(const std::string& b, Format f, int& w, int& h) {
    switch (f) {
        case Format::Png:
            w = bigEndian(b, 16, 4);
            h = bigEndian(b, 20, 4);
            return true;
        case Format::Gif:
            w = static_cast<unsigned char>(b[6]) | static_cast<unsigned char>(b[7]) << 8;
            h = static_cast<unsigned char>(b[8]) | static_cast<unsigned char>(b[9]) << 8;
            return true;
        case Format::Jpeg:
            // Walk the markers to the first start-of-frame.
            for (std::size_t i = 2; i + 9 < b.size();) {
                if (static_cast<unsigned char>(b[i]) != 0xFF) return false;
                const unsigned char m = static_cast<unsigned char>(b[i + 1]);
                if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
                    h = bigEndian(b, i + 5, 2);
                    w = bigEndian(b, i + 7, 2);
                    return true;
                }
                i += 2 + static_cast<std::size_t>(bigEndian(b, i + 2, 2));
            }
            return false;
        default:
            return false;
    }
}
}  // namespace

std::shared_ptr<Picture> decodePicture(const std::string& bytes, int maxSide, int keptSide, std::string& error) {
    const Format format = formatOf(bytes);
    if (format == Format::Unknown) {
        error = "not a picture";
        return nullptr;
    }
    int w = 0, h = 0;
    if (format != Format::Svg) {
        if (!declaredSize(bytes, format, w, h)) {
            error = "not a picture";
            return nullptr;
        }
        if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
            error = "picture too large";
            return nullptr;
        }
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = "not a picture";
        return nullptr;
    }
    // A drawing has no size of its own that could be trusted: it is drawn at the kept size.
    SurfacePtr loaded(format == Format::Svg ? IMG_LoadSizedSVG_RW(rw, keptSide, 0) : IMG_Load_RW(rw, 0));
    SDL_RWclose(rw);
    if (!loaded || loaded->w <= 0 || loaded->h <= 0 || loaded->w > maxSide || loaded->h > maxSide) {
        error = "not a picture";
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = "not a picture";
        return nullptr;
    }
    auto picture = std::make_shared<Picture>();
    picture->width = rgba->w;
    picture->height = rgba->h;
    const double reduce = std::min(1.0, static_cast<double>(keptSide) / std::max(rgba->w, rgba->h));
    if (reduce < 1) {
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
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(picture->rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->pitch),
                    static_cast<std::size_t>(rgba->w) * 4);
    picture->serial = ++pictureSerial;
    return picture;
}

struct CurlHttp::Impl {
    struct Request {
        int id;
        std::string url;
        bool picture;
    };
    struct Transfer {
        Request request;
        CURL* easy = nullptr;
        std::string body;
        std::size_t cap = 0;
        bool overflow = false;
    };

    explicit Impl(HttpLimits l) : limits(l) {}
    int enqueue(const std::string& url, bool picture);

    static size_t write(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        if (t->body.size() + n > t->cap) {
            t->overflow = true;
            return 0;  // aborts the transfer
        }
        t->body.append(data, n);
        return n;
    }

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
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytesPerSecond);
        curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, limits.lowSpeedSeconds);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, limits.maxRedirects);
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
        running.emplace(e, std::move(t));
    }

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
                r.picture = decodePicture(t.body, limits.maxPictureSide, limits.keptPictureSide, r.error);
            else
                r.body = std::move(t.body);
        }
        std::lock_guard<std::mutex> lock(mutex);
        done.push_back(std::move(r));
    }

    void work() {
        for (;;) {
            std::deque<Request> fresh;
            {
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
                const CURLcode result = msg->data.result;
                auto it = running.find(e);
                curl_multi_remove_handle(multi, e);
                if (it != running.end()) {
                    finish(*it->second, result);
                    running.erase(it);
                }
                curl_easy_cleanup(e);
            }
            curl_multi_poll(multi, nullptr, 0, 250, nullptr);
        }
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
    int lastId = 0;                                      // the game thread's own
    std::thread worker;
};

CurlHttp::CurlHttp(HttpLimits limits) : impl_(std::make_unique<Impl>(limits)) {
    // Both must happen on the main thread before any other thread uses them.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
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
