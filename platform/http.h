// HTTP GET and picture downloads with replies as events. Requests are
// answered between frames, one reply per request, in any order.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

// A downloaded picture, decoded: its size as served, and its pixels (RGBA,
// row by row), which may have been reduced to a smaller size to bound memory.
struct Picture {
    int width = 0, height = 0;            // the picture's own size: what layout uses
    int pixelWidth = 0, pixelHeight = 0;  // the size of rgba
    std::vector<std::uint8_t> rgba;
    std::uint64_t serial = 0;  // tells canvases which pictures they have seen
};

struct HttpReply {
    int id = 0;                              // the id get() or getPicture() returned
    int status = 0;                          // HTTP status, 0 when no reply came
    std::string body;                        // empty for picture downloads
    std::string error;                       // empty when the transfer completed (and, for a picture, it decoded)
    std::shared_ptr<const Picture> picture;  // picture downloads only: null unless it decoded
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;
    virtual int get(const std::string& url) = 0;
    // Downloads and decodes a picture; its reply carries the picture.
    virtual int getPicture(const std::string& url) = 0;
    // Replies that arrived since the last call, oldest first.
    virtual std::vector<HttpReply> poll() = 0;
};

}  // namespace kv
