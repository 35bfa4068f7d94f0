// HTTP GET with replies as events. Requests are answered between frames.
#pragma once
#include <string>
#include <vector>

namespace kv {

struct HttpReply {
    int id = 0;      // the id get() returned
    int status = 0;  // HTTP status, 0 when no reply came
    std::string body;
    std::string error;  // empty when the transfer completed
    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

class Http {
public:
    virtual ~Http() = default;
    virtual int get(const std::string& url) = 0;
    // Replies that arrived since the last call, oldest first.
    virtual std::vector<HttpReply> poll() = 0;
};

}  // namespace kv
