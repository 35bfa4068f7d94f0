// The advertising service of the desktop: it shows no advert and answers a
// consent request from a setting, as the service on a phone would report it.
#pragma once
#include <string>
#include <vector>

#include "platform/ads.h"

namespace kv {

class DesktopAds : public AdService {
public:
    // consentEvent/consentAnswer: the event and the status reported once
    // consent collection is started.
    DesktopAds(std::string consentEvent, std::string consentAnswer, std::string startCall)
        : event_(std::move(consentEvent)), answer_(std::move(consentAnswer)), start_(std::move(startCall)) {}
    void call(const std::string& name, const std::string& arg) override {
        (void)arg;
        if (name == start_) pending_.push_back({event_, answer_});
    }
    std::vector<AdEvent> poll() override {
        std::vector<AdEvent> out;
        out.swap(pending_);
        return out;
    }

private:
    std::string event_, answer_, start_;
    std::vector<AdEvent> pending_;
};

}  // namespace kv
