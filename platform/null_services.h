// HTTP for builds that have no backend for it yet: requests fail at the next frame.
#pragma once
#include <string>
#include <vector>

#include "platform/http.h"

namespace kv {

class NullHttp : public Http {
public:
    int get(const std::string& url) override {
        (void)url;
        HttpReply r;
        r.id = ++last_;
        r.error = "no network access in this build";
        pending_.push_back(r);
        return r.id;
    }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> out;
        out.swap(pending_);
        return out;
    }

private:
    int last_ = 0;
    std::vector<HttpReply> pending_;
};

}  // namespace kv
