// An advertising service for tests: calls are recorded, events are queued by
// the test and delivered at the next frame.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/ads.h"

namespace kv {

class ScriptedAds : public AdService {
public:
    void call(const std::string& name, const std::string& arg) override { calls.emplace_back(name, arg); }
    std::vector<AdEvent> poll() override {
        std::vector<AdEvent> out;
        out.swap(pending);
        return out;
    }
    std::vector<std::pair<std::string, std::string>> calls;
    std::vector<AdEvent> pending;
};

}  // namespace kv
