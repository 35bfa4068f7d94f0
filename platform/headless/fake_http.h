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
    int getPicture(const std::string& url) override {
        pictureRequests.push_back(static_cast<int>(requests.size()) + 1);
        return get(url);
    }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> out;
        out.swap(pending);
        return out;
    }
    std::vector<std::string> requests;  // every address asked for; ids count from 1
    std::vector<int> pictureRequests;   // the ids of the picture downloads
    std::vector<HttpReply> pending;
};

}  // namespace kv
