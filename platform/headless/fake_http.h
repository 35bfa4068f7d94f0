// HTTP for tests: requests are recorded, replies are queued by the test.
#pragma once
#include <string>
#include <vector>

#include "platform/http.h"

namespace kv {

class FakeHttp : public Http {
public:
    int get(const std::string& url) override {
        requests.push_back(url);
        return static_cast<int>(requests.size());
    }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> out;
        out.swap(pending);
        return out;
    }
    std::vector<std::string> requests;
    std::vector<HttpReply> pending;
};

}  // namespace kv
