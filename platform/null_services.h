// Services that do nothing: what the engine stands in for a service it was
// not given.
#pragma once
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"

namespace kv {

// Requests fail at the next frame.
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
    int getPicture(const std::string& url) override { return get(url); }
    std::vector<HttpReply> poll() override {
        std::vector<HttpReply> out;
        out.swap(pending_);
        return out;
    }

private:
    int last_ = 0;
    std::vector<HttpReply> pending_;
};

class NullAudio : public Audio {
public:
    void play(const std::string&) override {}
    void playMusic(const std::string&) override {}
    void stopMusic() override {}
    void setGain(const std::string&, double) override {}
    bool musicPlaying() const override { return false; }
};

// A device with no language, no network and nothing to show things on.
class NullDevice : public Device {
public:
    std::string languageCode() override { return ""; }
    std::string systemType() override { return ""; }
    bool networkAvailable() override { return false; }
    bool openAddress(const std::string&) override { return false; }
    void shareText(const std::string&) override {}
    void messageBox(const std::string&) override {}
    void notice(const std::string&) override {}
    void debugLog(const std::string&) override {}
    void keepDisplayOn(bool) override {}
    void vibrate(int) override {}
    void setDoubleTapIsSecondary(bool) override {}
};

class NullAds : public AdService {
public:
    void call(const std::string&, const std::string&) override {}
    std::vector<AdEvent> poll() override { return {}; }
};

}  // namespace kv
