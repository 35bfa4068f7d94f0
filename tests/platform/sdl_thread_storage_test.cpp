// Threads of the game's own that call into SDL leave none of SDL's per-thread
// storage behind when they end: SDL frees it by itself only on threads it made.
#include <SDL.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/sdl/curl_http.h"
#include "platform/sdl/mixer.h"
#include "support/harness.h"
#include "support/serving.h"

namespace kv::sdl {
namespace {

using namespace std::chrono_literals;

// A picture served on 127.0.0.1, for the HTTP worker to decode.
class PictureServer {
public:
    PictureServer() {
        // An 8 x 8 PNG's header and no pixels: SDL_image fails and sets the error, which lives per thread.
        s_.Get("/broken.png", [](const httplib::Request&, httplib::Response& r) {
            std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0", 29);
            r.set_content(b + std::string(64, '\x55'), "image/png");
        });
        serving_.start(s_);
    }
    std::string url() const { return serving_.base() + "/broken.png"; }

private:
    httplib::Server s_;
    test::Serving serving_;
};

TEST(SdlThreadStorage, WorkersThatCallIntoSdlFreeItWhenTheyEnd) {
    PictureServer server;
    struct Case {
        const char* worker;
        std::function<void()> use;  // starts the worker, has it call into SDL, and lets it end
    } cases[] = {
        {"sound opener",
         [] {
             Mixer mixer;
             mixer.openInBackground(std::string(KELVARO_SOURCE_DIR) + "/assets/sounds", {"missing"}, "",
                                    [](const std::string&) {});
         }},
        {"HTTP worker",
         [&server] {
             CurlHttp http;
             const int id = http.getPicture(server.url());
             std::string error;
             for (auto until = std::chrono::steady_clock::now() + 15s;
                  error.empty() && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(5ms))
                 for (const HttpReply& r : http.poll())
                     if (r.id == id) error = r.error;
             EXPECT_EQ(error.rfind("the picture cannot be read: ", 0), 0u) << error;  // SDL_image was asked, and failed
         }},
    };
    for (const Case& c : cases) {
        c.use();  // what SDL sets up once for the whole program is in place from now on
        const int before = SDL_GetNumAllocations();
        c.use();
        EXPECT_EQ(SDL_GetNumAllocations(), before) << c.worker;
    }
}

}  // namespace
}  // namespace kv::sdl
