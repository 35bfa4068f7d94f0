// HTTP over libcurl on one worker thread. Requests are handed to the worker;
// finished transfers wait in a queue that the frame loop drains with poll(),
// so every reply reaches the game between frames on its own thread. Every
// transfer is bounded in time and size, and pictures are decoded on the
// worker with SDL_image from memory. Where no thread can be made, every
// request fails at once, as it would offline.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace kv::sdl {

struct HttpLimits {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;  // the pages give up after 10 s anyway
    // A transfer slower than this for that long has stalled.
    long lowSpeedBytesPerSecond = 100;
    long lowSpeedSeconds = 5;
    std::size_t maxFeedBytes = 64 * 1024;
    // Up to maxConnections pictures are in flight at once, each up to this.
    std::size_t maxPictureBytes = 1024 * 1024;
    int maxPictureSide = 4096;  // larger pictures are refused before decoding
    // So are pictures of more pixels than this. A decode holds up to about 12
    // bytes a pixel at once (a progressive four-colour JPEG's coefficients
    // and its surface; a PNG's surface and its RGBA copy take 8), so the worst
    // picture accepted costs about 12 MB while it decodes.
    std::uint64_t maxPicturePixels = 1024 * 1024;
    int keptPictureSide = 384;               // larger ones are kept reduced to this; a drawing is drawn at this
    std::size_t maxDrawingBytes = 8u << 20;  // a drawing that needs more memory to draw is refused
    // The pixels of all the pictures still held (a feed may list hundreds of
    // games, and each picture shown is a texture as large again): 4 MB is 7
    // pictures at the kept size, or 50 at 144 x 144.
    std::size_t maxHeldPictureBytes = 4u << 20;
    long maxRedirects = 3;
    long maxConnections = 6;  // more requests than this wait their turn
};

class CurlHttp : public Http {
public:
    explicit CurlHttp(HttpLimits limits = {});
    // Stops the worker: transfers still running are dropped, the thread joined.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    int get(const std::string& url) override;
    int getPicture(const std::string& url) override;
    std::vector<HttpReply> poll() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Decodes a PNG, JPEG, GIF or SVG picture from memory; nullptr with a reason
// in `error` for anything else, for a broken file, or for one whose header
// declares more than the limits' side or pixels. A drawing is fitted into a
// square of the kept side, and that is its size; a larger raster picture
// keeps its own size with its pixels reduced to the kept side.
std::shared_ptr<Picture> decodePicture(const std::string& bytes, const HttpLimits& limits, std::string& error);

}  // namespace kv::sdl
